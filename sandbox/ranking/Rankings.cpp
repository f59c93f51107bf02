#include "sandbox/ranking/Rankings.h"

#include <array>
#include <map>
#include <optional>

#include "app/constant/objectCateID.h"
#include "protocol/proto/MailPB.pb.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Standings.h"
#include "sandbox/item/Goods.h"
#include "sandbox/ranking/Standings.pb.h"

namespace lantern::sandbox::ranking {
namespace {

using enum RankingListType;

constexpr int Kinds = alliance::AllianceRankings;

/// What the ladders hold while the sandbox runs.
struct Ladders {
    bool built = false;
    std::map<RankingListType, Ladder> byType;
    /// The alliance each player was last counted in, so that leaving one lowers its sums.
    std::map<int, int> allianceOf;
};

RankingListType playerList(int kind) {
    return RankingListType{static_cast<int>(RL_PowerRank_PID) + kind};
}

RankingListType allianceList(int kind) {
    return RankingListType{static_cast<int>(RL_PowerRank) + kind};
}

Amount wins(const BattleStats& stats) {
    return stats.attack_win() + stats.defense_win();
}

Amount losses(const BattleStats& stats) {
    return stats.attack_lost() + stats.defense_lost();
}

double ratio(const BattleStats& stats) {
    const Amount battles = wins(stats) + losses(stats);
    return battles == 0 ? 0 : static_cast<double>(wins(stats)) / static_cast<double>(battles);
}

double playerScore(Player& player, int kind) {
    const BattleStats& stats = player.read<BattleStats>();
    switch (kind) {
        case 0: return static_cast<double>(goods::count(player, objectCateID::POWER));
        case 1: return static_cast<double>(goods::count(player, objectCateID::KILLS));
        case 2: return static_cast<double>(stats.city_destroy());
        case 3: return static_cast<double>(stats.attack_win() + stats.attack_lost());
        case 4: return static_cast<double>(wins(stats));
        default: return ratio(stats);
    }
}

void putAlliance(World& world, Ladders& ladders, int aid) {
    const std::optional<alliance::Entry> found = alliance::find(world, aid);
    std::array<double, Kinds> scores{};
    if (found) scores = alliance::scoresOf(world, *found);
    for (int kind = 0; kind < Kinds; ++kind) {
        Ladder& ladder = ladders.byType[allianceList(kind)];
        if (found)
            ladder.put(aid, scores[kind]);
        else
            ladder.remove(aid);
    }
}

void putPlayer(Player& player, Ladders& ladders) {
    for (int kind = 0; kind < Kinds; ++kind)
        ladders.byType[playerList(kind)].put(player.id(), playerScore(player, kind));
}

Ladders& built(World& world) {
    Ladders& ladders = world.service<Ladders>();
    if (std::exchange(ladders.built, true)) return ladders;
    for (const int id : world.playerIDs()) {
        Player player(world, id);
        putPlayer(player, ladders);
        if (const std::optional<int> aid = world.allianceOf(id)) ladders.allianceOf[id] = *aid;
    }
    for (const alliance::Entry& entry : alliance::all(world))
        putAlliance(world, ladders, static_cast<int>(entry.id));
    return ladders;
}

Amount soldiers(const google::protobuf::RepeatedPtrField<tutorial::BattleArmyPB>& armies) {
    Amount fallen = 0;
    for (const tutorial::BattleArmyPB& army : armies) {
        for (const auto& wounded : army.wounded())
            fallen += wounded.value();
        for (const auto& dead : army.death())
            fallen += dead.value();
    }
    return fallen;
}

}  // namespace

bool isStandingList(RankingListType type) {
    return alliance::isAllianceRanking(type) || isPlayerList(type);
}

bool isPlayerList(RankingListType type) {
    return type >= RL_PowerRank_PID && type <= RL_RatioRank_PID;
}

const Ladder& ladder(World& world, RankingListType type) {
    return built(world).byType[type];
}

void note(Player& player) {
    World& world = player.world();
    Ladders& ladders = built(world);
    putPlayer(player, ladders);
    const std::optional<int> aid = world.allianceOf(player.id());
    const auto counted = ladders.allianceOf.find(player.id());
    if (counted != ladders.allianceOf.end() && counted->second != aid.value_or(0)) {
        putAlliance(world, ladders, counted->second);
        ladders.allianceOf.erase(counted);
    }
    if (!aid) return;
    ladders.allianceOf[player.id()] = *aid;
    putAlliance(world, ladders, *aid);
}

void dropAlliance(World& world, int aid) {
    putAlliance(world, built(world), aid);
}

void countBattle(Player& reader, const tutorial::Mail& report) {
    if (MessageType{report.messagetype()} != MessageType::MAIL_BATTLE_RESULT || !report.has_battleresult())
        return;
    const tutorial::BattleResultPB& battle = report.battleresult();
    BattleStats& stats = reader.state<BattleStats>();
    const bool attacked = battle.armycate() == 0;
    const auto& own = attacked ? battle.atkarmylist() : battle.defarmylist();
    const auto& enemy = attacked ? battle.defarmylist() : battle.atkarmylist();
    stats.set_troops_killed(stats.troops_killed() + soldiers(enemy));
    stats.set_troops_lost(stats.troops_lost() + soldiers(own));
    if (attacked && battle.win()) stats.set_attack_win(stats.attack_win() + 1);
    if (attacked && !battle.win()) stats.set_attack_lost(stats.attack_lost() + 1);
    if (!attacked && battle.win()) stats.set_defense_win(stats.defense_win() + 1);
    if (!attacked && !battle.win()) stats.set_defense_lost(stats.defense_lost() + 1);
    if (attacked && battle.win() && !battle.isnpc()) stats.set_city_destroy(stats.city_destroy() + 1);
    if (attacked && battle.win() && battle.isnpc()) stats.set_kill_monster(stats.kill_monster() + 1);
    if (!attacked && !battle.win()) stats.set_city_lost(stats.city_lost() + 1);
    note(reader);
}

void describeBattles(Player& player, tutorial::NotityPlayerPB& record) {
    const BattleStats& stats = player.read<BattleStats>();
    record.set_battlewin(wins(stats));
    record.set_battlelost(losses(stats));
    record.set_attackwin(stats.attack_win());
    record.set_attacklost(stats.attack_lost());
    record.set_defensewin(stats.defense_win());
    record.set_defenselost(stats.defense_lost());
    record.set_battleratio(ratio(stats));
    record.set_troopskilled(stats.troops_killed());
    record.set_troopslost(stats.troops_lost());
    record.set_citydestroy(stats.city_destroy());
    record.set_citylost(stats.city_lost());
    record.set_killmonster(stats.kill_monster());
}

}  // namespace lantern::sandbox::ranking
