#pragma once

#include <array>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "protocol/proto/MailPB.pb.h"
#include "sandbox/alliance/Alliances.h"

/// The six rankings of alliances: power, troops killed, cities burnt, attacks, battles won and the share of
/// battles won. Battles are counted from the reports that members receive.
namespace lantern::sandbox::alliance {

struct Standing {
    Entry alliance;
    double score = 0;
};

/// Best first; ties in ascending id.
std::vector<Standing> standings(World& world, RankingListType type);
bool isAllianceRanking(RankingListType type);
inline constexpr int AllianceRankings = 6;

/// An alliance's score in one of the six.
double scoreOf(World& world, const Entry& alliance, RankingListType type);
/// In all six, in the order of their types, with the members looked up once.
std::array<double, AllianceRankings> scoresOf(World& world, const Entry& alliance);

/// Counts a battle report that a member of an alliance receives, once a battle: the report of the side's
/// leader.
void countReport(Player& reader, const tutorial::Mail& report);

}  // namespace lantern::sandbox::alliance
