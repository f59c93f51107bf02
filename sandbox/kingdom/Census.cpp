#include "sandbox/kingdom/Census.h"

#include <fmt/core.h>

#include <limits>

#include "app/constant/objectCateID.h"
#include "sandbox/Chronicle.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/mail/Mailbox.pb.h"
#include "sandbox/troop/Troops.h"

namespace lantern::sandbox::kingdom {
namespace {

std::int64_t soldiers(const Amounts& troops) {
    std::int64_t total = 0;
    for (const auto& [kind, count] : troops)
        total += count;
    return total;
}

}  // namespace

std::string Census::line() const {
    std::string kinds;
    for (const auto& [kind, count] : marches)
        kinds += fmt::format("{}\"{}\":{}", kinds.empty() ? "" : ",", kind, count);
    return fmt::format(
        "{{\"lords\":{},\"alliances\":{},\"allianceMembers\":{},\"marches\":{{{}}},\"battles\":{},"
        "\"reports\":{},\"power\":{},\"troops\":{}}}",
        lords, alliances, allianceMembers, kinds, battles, reports, power, troops);
}

Census census(World& world, int playerID) {
    Census counts;
    counts.lords = world.ledger<Lord>().count();
    for (const auto& charter : world.ledger<Charter>().between(1, std::numeric_limits<int>::max())) {
        const int alliance = charter.record.alliance_id();
        if (alliance != 0 && !world.membersOf(alliance).empty()) ++counts.alliances;
    }
    if (const auto alliance = world.allianceOf(playerID))
        counts.allianceMembers = static_cast<std::int64_t>(world.membersOf(*alliance).size());
    const Chronicle& chronicle = world.service<Chronicle>();
    if (chronicle.marchesUnderWay) counts.marches = chronicle.marchesUnderWay(world);
    if (chronicle.battlesFought) counts.battles = chronicle.battlesFought(world);

    Player player(world, playerID);
    counts.reports = player.state<Mailbox>().mails_size();
    counts.power = goods::count(player, objectCateID::POWER);
    counts.troops = soldiers(troops::idle(player)) + soldiers(troops::injured(player));
    return counts;
}

}  // namespace lantern::sandbox::kingdom
