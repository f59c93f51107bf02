#include "app/logic/alliance/MemberCityWait.h"

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"

namespace lantern {

bool MemberCityWait::start() {
    awaited_.clear();
    for (const auto& member : sharedMgr<AllianceExtMgr>().GetAllMemberCityList())
        awaited_.insert(member.playerid());
    return awaited_.empty();
}

bool MemberCityWait::cross() {
    if (const auto& pushed = sharedMgr<OtherMgr>().getTempData())
        for (const auto& city : pushed->listdata())
            awaited_.erase(city.playerid());
    return awaited_.empty();
}

}  // namespace lantern
