#include "sandbox/kingdom/Remarks.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "sandbox/kingdom/Sayings.h"

namespace lantern::sandbox::kingdom {
namespace {

/// A newcomer hears from a neighbour soon, and then now and again.
constexpr std::int64_t FirstRemark = 10 * 60;
constexpr std::int64_t ShortestGap = 2 * 3600;
constexpr std::int64_t LongestGap = 6 * 3600;

/// Its own chance, drawn from the kingdom's seed, the player and the remark's number, so that remarks never
/// change what else the lords or the players draw.
Random chanceOf(const Sandbox& sandbox, const Remark& remark) {
    return Random(sandbox.options().seed * 7'368'787 +
                  static_cast<std::uint64_t>(remark.player_id()) * 104'729 +
                  static_cast<std::uint64_t>(remark.number()));
}

std::optional<Ledger<Lord>::Entry> lordOf(World& world, Random& chance) {
    const std::int64_t lords = world.ledger<Lord>().count();
    if (lords == 0) return std::nullopt;
    auto lord = world.ledger<Lord>().find(static_cast<int>(FirstLordID + chance.between(0, lords - 1)));
    if (!lord || lord->record.kingdom() != KingdomID) return std::nullopt;
    return lord;
}

/// In the kingdom's language, like all that the lords say where everyone reads it, to the board's owner.
std::string lineOf(const Sandbox& sandbox, World& world, Random& chance, int writer, int owner) {
    return say(world, chance, "lord_remark_", sandbox.options().language, writer, owner,
               detailsOf(world, chance, writer, owner));
}

void leaveComment(World& world, int writer, int owner, const std::string& text) {
    if (text.empty()) return;
    tutorial::AllianceMessageBoardPB request;
    request.set_playerid(owner);
    request.set_content(text);
    world.request(writer, makeMessage(CTS_COMMENT, request));
}

void remark(Sandbox& sandbox, World& world, const Remark& event) {
    Random chance = chanceOf(sandbox, event);
    Remark next = event;
    next.set_number(event.number() + 1);
    world.schedule(world.now() + chance.between(ShortestGap, LongestGap), next);
    if (!sandbox.serves(CTS_COMMENT.code)) return;

    if (const auto writer = lordOf(world, chance))
        leaveComment(world, static_cast<int>(writer->id), event.player_id(),
                     lineOf(sandbox, world, chance, static_cast<int>(writer->id), event.player_id()));
    const auto writer = lordOf(world, chance);
    const auto reader = lordOf(world, chance);
    if (writer && reader && writer->id != reader->id)
        leaveComment(
            world, static_cast<int>(writer->id), static_cast<int>(reader->id),
            lineOf(sandbox, world, chance, static_cast<int>(writer->id), static_cast<int>(reader->id)));
}

void expectRemarks(Player& player, Start) {
    if (isLord(player.id())) return;
    Remark first;
    first.set_player_id(player.id());
    first.set_number(1);
    player.world().schedule(player.now() + FirstRemark, first);
}

}  // namespace

void addRemarks(Sandbox& sandbox) {
    sandbox.onEvent<Remark>([&sandbox](World& world, const Remark& event) { remark(sandbox, world, event); });
    sandbox.onNewPlayer(Stage::Last, expectRemarks);
}

}  // namespace lantern::sandbox::kingdom
