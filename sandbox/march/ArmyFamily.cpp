#include "protocol/globalcmd/Army.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"

namespace lantern::sandbox {
namespace {

tutorial::ArmyInfoListPB listArmies(Player& player, const NoBody&) {
    tutorial::ArmyInfoListPB reply;
    *reply.mutable_armylist() = city::record(player).armylist();
    return reply;
}

}  // namespace

void addArmyFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_ARMYLIST, STC_REQUEST_ARMYLIST_BACK, listArmies);
}

}  // namespace lantern::sandbox
