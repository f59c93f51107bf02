/*
 * Tracks the awaited player ids in a set that start fills, cross shrinks and a timer empties.
 */
#include "app/logic/alliance/MemberCityWait.h"

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "base/Runtime.h"

namespace lantern {

bool MemberCityWait::start(std::function<void()> late) {
    awaited_.clear();
    for (const auto& member : sharedMgr<AllianceExtMgr>().GetAllMemberCityList())
        awaited_.insert(member.playerid());
    if (awaited_.empty()) {
        patience_.cancel();
        return true;
    }
    patience_ = runtime().timers.after(Patience, [this, late = std::move(late)] {
        // Emptied before `late` runs, so a push that arrives afterwards makes cross return false
        // and the rows are not reported complete a second time.
        awaited_.clear();
        late();
    });
    return false;
}

bool MemberCityWait::cross() {
    if (awaited_.empty()) return false;
    if (const auto& pushed = sharedMgr<OtherMgr>().getTempData())
        for (const auto& city : pushed->listdata())
            awaited_.erase(city.playerid());
    if (!awaited_.empty()) return false;
    patience_.cancel();
    return true;
}

}  // namespace lantern
