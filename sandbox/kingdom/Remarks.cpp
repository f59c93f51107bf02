#include "sandbox/kingdom/Remarks.h"

#include <array>

#include "base/Random.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::kingdom {
namespace {

/// A newcomer hears from a neighbour soon, and then now and again.
constexpr std::int64_t FirstRemark = 10 * 60;
constexpr std::int64_t ShortestGap = 2 * 3600;
constexpr std::int64_t LongestGap = 6 * 3600;

constexpr std::array englishLines{
    "Welcome to the realm, neighbour. Keep your granaries full.",
    "Fine walls you are raising. May they never be tested.",
    "Our alliance would be glad of a friend in these parts.",
    "The moss grows thick by your gates. A good omen, they say.",
    "I saw your banners on the road. Safe travels!",
    "Train your archers well; the winters here are long.",
    "Well met! Send word if the monsters trouble your fields.",
};

constexpr std::array chineseLines{
    "欢迎来到王国，邻居！记得把粮仓装满。",   "你的城墙修得真好，愿它永不经受考验。",
    "我们联盟很乐意在这一带结交朋友。",       "你城门旁的青苔长得正旺，听说是好兆头。",
    "在路上看到了你的旗帜，一路平安！",       "好好训练弓箭手吧，这里的冬天很长。",
    "幸会！要是怪物骚扰你的田地，尽管开口。",
};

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

/// In the language of the lord's own name.
std::string lineOf(World& world, const Ledger<Lord>::Entry& lord, Random& chance) {
    Player speaker(world, static_cast<int>(lord.id));
    const bool speaksChinese = profile::name(speaker) == lord.record.name_zh();
    const auto pick = [&chance](const auto& lines) {
        return std::string(lines[static_cast<std::size_t>(chance.between(0, std::ssize(lines) - 1))]);
    };
    return speaksChinese ? pick(chineseLines) : pick(englishLines);
}

void leaveComment(World& world, int writer, int owner, const std::string& text) {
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
        leaveComment(world, static_cast<int>(writer->id), event.player_id(), lineOf(world, *writer, chance));
    const auto writer = lordOf(world, chance);
    const auto reader = lordOf(world, chance);
    if (writer && reader && writer->id != reader->id)
        leaveComment(world, static_cast<int>(writer->id), static_cast<int>(reader->id),
                     lineOf(world, *writer, chance));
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
