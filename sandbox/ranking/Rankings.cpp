/*
 * Turns goods and battle statistics into scores and keeps them on ladders that one world service
 * holds. Access to the ladders goes through `built`, so whichever call comes first, a read or a
 * note, fills in the players. `countBattle` raises the statistics and then notes the reader, and
 * `describeBattles` shows the same statistics by the same formulas as the rankings.
 */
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

// Players and alliances have the same number of rankings, and a kind from 0 to `Kinds` - 1 picks
// one in either group.
constexpr int Kinds = alliance::AllianceRankings;

/// What the ladders hold while the sandbox runs. Those of players are kept up to date as they change; those
/// of alliances are added up afresh whenever one is read, since their members come and go and change far
/// more often than anyone looks.
struct Ladders {
    bool built = false;
    std::map<RankingListType, Ladder> byType;
};

// Holds only while the player list types follow one another in the enum in the order of the cases
// in `playerScore`.
RankingListType playerList(int kind) {
    return RankingListType{static_cast<int>(RL_PowerRank_PID) + kind};
}

// Needs the same of the alliance list types, in the order of the scores that `scoresOf` returns.
RankingListType allianceList(int kind) {
    return RankingListType{static_cast<int>(RL_PowerRank) + kind};
}

Amount wins(const BattleStats& stats) {
    return stats.attack_win() + stats.defense_win();
}

Amount losses(const BattleStats& stats) {
    return stats.attack_lost() + stats.defense_lost();
}

// From 0 to 1: three wins and one loss give 0.75, and a player without battles gets 0 instead of a
// division by zero.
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

void sumAlliances(World& world, Ladders& ladders) {
    // Emptied first, or an alliance that no longer exists would keep its old place.
    for (int kind = 0; kind < Kinds; ++kind)
        ladders.byType[allianceList(kind)] = {};
    for (const alliance::Entry& entry : alliance::all(world)) {
        const std::array<double, Kinds> scores = alliance::scoresOf(world, entry);
        for (int kind = 0; kind < Kinds; ++kind)
            ladders.byType[allianceList(kind)].put(static_cast<int>(entry.id), scores[kind]);
    }
}

void putPlayer(Player& player, Ladders& ladders) {
    for (int kind = 0; kind < Kinds; ++kind)
        ladders.byType[playerList(kind)].put(player.id(), playerScore(player, kind));
}

Ladders& built(World& world) {
    Ladders& ladders = world.service<Ladders>();
    // Raises the flag before the players are read, so that only the first call fills the ladders
    // and a call made meanwhile does not start over.
    if (std::exchange(ladders.built, true)) return ladders;
    for (const int id : world.playerIDs()) {
        Player player(world, id);
        putPlayer(player, ladders);
    }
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

// Expects a standing list: for another type the map would gain an empty ladder. The reference
// stays good, but a ladder of alliances is refilled at the next read of one.
const Ladder& ladder(World& world, RankingListType type) {
    Ladders& ladders = built(world);
    if (alliance::isAllianceRanking(type)) sumAlliances(world, ladders);
    return ladders.byType[type];
}

// Also puts a player on the ladders who joined after they were built.
void note(Player& player) {
    putPlayer(player, built(player.world()));
}

void countBattle(Player& reader, const tutorial::Mail& report) {
    if (MessageType{report.messagetype()} != MessageType::MAIL_BATTLE_RESULT || !report.has_battleresult())
        return;
    const tutorial::BattleResultPB& battle = report.battleresult();
    BattleStats& stats = reader.state<BattleStats>();
    // Decides which army list is the reader's own, and so whose fallen count as killed and whose
    // as lost.
    const bool attacked = battle.armycate() == 0;
    const auto& own = attacked ? battle.atkarmylist() : battle.defarmylist();
    const auto& enemy = attacked ? battle.defarmylist() : battle.atkarmylist();
    stats.set_troops_killed(stats.troops_killed() + soldiers(enemy));
    stats.set_troops_lost(stats.troops_lost() + soldiers(own));
    // `win` is taken from the reader's side, not the attacker's: a defender with `win` set gains a
    // `defense_win`.
    if (attacked && battle.win()) stats.set_attack_win(stats.attack_win() + 1);
    if (attacked && !battle.win()) stats.set_attack_lost(stats.attack_lost() + 1);
    if (!attacked && battle.win()) stats.set_defense_win(stats.defense_win() + 1);
    if (!attacked && !battle.win()) stats.set_defense_lost(stats.defense_lost() + 1);
    // A won attack counts once more, as a city or as a monster depending on `isnpc`; a lost
    // defence also counts as a lost city.
    if (attacked && battle.win() && !battle.isnpc()) stats.set_city_destroy(stats.city_destroy() + 1);
    if (attacked && battle.win() && battle.isnpc()) stats.set_kill_monster(stats.kill_monster() + 1);
    if (!attacked && !battle.win()) stats.set_city_lost(stats.city_lost() + 1);
    // Comes last, since the scores are worked out from the statistics just raised.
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
