/*
 * Connects buffs to the sandbox: what happens when one runs out, the shield that a new player
 * starts with, and the client's requests to list buffs or drop the shield.
 */
#include "app/constant/PropertyAdditionID.h"
#include "protocol/globalcmd/Buff.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox {
namespace {

constexpr int NewcomerShield = 42014;

void furnish(Player& player, Start start) {
    if (start == Start::New) buffs::grant(player, NewcomerShield);
}

tutorial::BuffPropertyListPB listBuffs(Player& player, const tutorial::BuffPropertyListPB&) {
    return buffs::list(player);
}

void dropShield(Player& player, const tutorial::BuffPropertyListPB&) {
    // Ends whole buffs, so other effects of a shielding buff go with it.
    buffs::end(player, PropertyAdditionID::WarFreeBuff);
}

}  // namespace

void addBuffFamily(Sandbox& sandbox) {
    // Buffs that run out are announced through this hook; grant and end announce by themselves.
    jobs::define(sandbox.world(), QueueType::NoDefineQue, {.onEnd = buffs::expire});
    sandbox.onNewPlayer(Stage::Last, furnish);
    sandbox.on(CTS_REQUEST_BUFF_PROPERTY_LIST, STC_REQUEST_BUFF_PROPERTY_LIST_BACK, listBuffs);
    sandbox.on(CTS_DEL_FREEWAR, dropShield);
}

}  // namespace lantern::sandbox
