#include "sandbox/alliance/Standings.h"

#include <algorithm>

#include "app/constant/objectCateID.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::alliance {
namespace {

constexpr int PowerRank = static_cast<int>(RankingListType::RL_PowerRank);

Amount membersSum(World& world, const Entry& alliance, int objectID) {
    Amount sum = 0;
    for (const int pid : world.membersOf(static_cast<int>(alliance.id))) {
        Player member(world, pid);
        sum += goods::count(member, objectID);
    }
    return sum;
}

}  // namespace

double scoreOf(World& world, const Entry& alliance, RankingListType type) {
    const Alliance& record = alliance.record;
    switch (static_cast<int>(type) - PowerRank) {
        case 0: return static_cast<double>(membersSum(world, alliance, objectCateID::POWER));
        case 1: return static_cast<double>(membersSum(world, alliance, objectCateID::KILLS));
        case 2: return static_cast<double>(record.citiesdestroyed());
        case 3: return static_cast<double>(record.attacks());
        case 4: return static_cast<double>(record.battleswon());
        default: {
            const Amount battles = record.battleswon() + record.battleslost();
            return battles == 0 ? 0 : static_cast<double>(record.battleswon()) / static_cast<double>(battles);
        }
    }
}

bool isAllianceRanking(RankingListType type) {
    return type >= RankingListType::RL_PowerRank && type <= RankingListType::RL_RatioRank;
}

std::vector<Standing> standings(World& world, RankingListType type) {
    std::vector<Standing> ranked;
    for (Entry& alliance : all(world)) {
        const double score = scoreOf(world, alliance, type);
        ranked.push_back({std::move(alliance), score});
    }
    std::ranges::stable_sort(ranked, std::greater{}, &Standing::score);
    return ranked;
}

void countReport(Player& reader, const tutorial::Mail& report) {
    if (MessageType{report.messagetype()} != MessageType::MAIL_BATTLE_RESULT || !report.has_battleresult())
        return;
    const std::optional<Member> member = membershipOf(reader.world(), reader.id());
    if (!member) return;
    std::optional<Entry> alliance = find(reader.world(), member->aid);
    if (!alliance) return;
    const tutorial::BattleResultPB& battle = report.battleresult();
    Alliance& record = alliance->record;
    const bool attacked = battle.armycate() == 0;
    if (attacked) record.set_attacks(record.attacks() + 1);
    if (attacked && battle.win() && !battle.isnpc()) record.set_citiesdestroyed(record.citiesdestroyed() + 1);
    if (battle.win())
        record.set_battleswon(record.battleswon() + 1);
    else
        record.set_battleslost(record.battleslost() + 1);
    alliances(reader.world()).put(*alliance);
}

}  // namespace lantern::sandbox::alliance
