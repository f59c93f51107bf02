/*
 * Scores alliances for their rankings and keeps the counters that some of those scores need. Power
 * and kills are summed from the members' goods at each call, while the other lists read the
 * alliance's stored record. That record grows in countReport, as members receive battle reports. A
 * full ranking scores every alliance afresh and sorts the result.
 */
#include "sandbox/alliance/Standings.h"

#include <algorithm>

#include "app/constant/objectCateID.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::alliance {
namespace {

// The lists are numbered by their distance from this type, 0 for power and 1 for kills, so the
// numbering here depends on the order of the enum.
constexpr int PowerRank = static_cast<int>(RankingListType::RL_PowerRank);

Amount membersSum(World& world, const std::vector<int>& members, int objectID) {
    Amount sum = 0;
    for (const int pid : members) {
        Player member(world, pid);
        sum += goods::count(member, objectID);
    }
    return sum;
}

/// Of the lists that the alliance's own record counts: all but the first two.
double recordScore(const Alliance& record, int list) {
    switch (list) {
        case 2: return static_cast<double>(record.citiesdestroyed());
        case 3: return static_cast<double>(record.attacks());
        case 4: return static_cast<double>(record.battleswon());
        default: {
            // Three battles won and one lost give 0.75. Without the test for 0, an alliance with
            // no battles would score 0.0 / 0.0, which is NaN and cannot be ordered by the sort in
            // standings.
            const Amount battles = record.battleswon() + record.battleslost();
            return battles == 0 ? 0 : static_cast<double>(record.battleswon()) / static_cast<double>(battles);
        }
    }
}

}  // namespace

// The type has to be one of the six, which isAllianceRanking tells: any other number would end in
// the default case of recordScore and come back as a ratio.
double scoreOf(World& world, const Entry& alliance, RankingListType type) {
    const int list = static_cast<int>(type) - PowerRank;
    if (list == 0 || list == 1) {
        const std::vector<int> members = world.membersOf(static_cast<int>(alliance.id));
        return static_cast<double>(
            membersSum(world, members, list == 0 ? objectCateID::POWER : objectCateID::KILLS));
    }
    return recordScore(alliance.record, list);
}

std::array<double, AllianceRankings> scoresOf(World& world, const Entry& alliance) {
    const std::vector<int> members = world.membersOf(static_cast<int>(alliance.id));
    std::array<double, AllianceRankings> scores{};
    scores[0] = static_cast<double>(membersSum(world, members, objectCateID::POWER));
    scores[1] = static_cast<double>(membersSum(world, members, objectCateID::KILLS));
    // Starts at 2 because the lists before it come from the members and not from the record.
    for (int list = 2; list < AllianceRankings; ++list)
        scores[list] = recordScore(alliance.record, list);
    return scores;
}

bool isAllianceRanking(RankingListType type) {
    return type >= RankingListType::RL_PowerRank && type <= RankingListType::RL_RatioRank;
}

std::vector<Standing> standings(World& world, RankingListType type) {
    std::vector<Standing> ranked;
    for (Entry& alliance : all(world)) {
        // Taken before the entry is moved into the list, since scoring reads its id and record.
        const double score = scoreOf(world, alliance, type);
        ranked.push_back({std::move(alliance), score});
    }
    // The entries arrive in ascending id and a stable sort leaves equal scores in that order,
    // which is how ties are settled.
    std::ranges::stable_sort(ranked, std::greater{}, &Standing::score);
    return ranked;
}

// Leaves quietly, with nothing counted, for other kinds of mail, for a reader without an alliance
// and for one who did not lead the side.
void countReport(Player& reader, const tutorial::Mail& report) {
    if (MessageType{report.messagetype()} != MessageType::MAIL_BATTLE_RESULT || !report.has_battleresult())
        return;
    const std::optional<Member> member = membershipOf(reader.world(), reader.id());
    if (!member) return;
    std::optional<Entry> alliance = find(reader.world(), member->aid);
    if (!alliance) return;
    const tutorial::BattleResultPB& battle = report.battleresult();
    // Decides which side's leader is compared with the reader below, and whether the battle counts
    // as an attack.
    const bool attacked = battle.armycate() == 0;
    // Every fighter of a rally or of a defence reads the same battle; it counts once, for the alliance of
    // the one who led that side.
    if ((attacked ? battle.atkinfo() : battle.definfo()).id() != reader.id()) return;
    Alliance& record = alliance->record;
    if (attacked) record.set_attacks(record.attacks() + 1);
    // An attack won against an NPC adds to attacks and battles won but not to cities destroyed; a
    // defence won adds to battles won alone.
    if (attacked && battle.win() && !battle.isnpc()) record.set_citiesdestroyed(record.citiesdestroyed() + 1);
    if (battle.win())
        record.set_battleswon(record.battleswon() + 1);
    else
        record.set_battleslost(record.battleslost() + 1);
    alliances(reader.world()).put(*alliance);
}

}  // namespace lantern::sandbox::alliance
