/*
 * Draws a place of a stored ranking as a row and opens the pop-up that belongs to it. Both paths
 * decode the entry through `dataOf`: `setData` hands the result to `show`, while the static `open`
 * needs no row at all. The ranking type decides whether an entry counts as an alliance or a
 * player, and with that which lines, pictures and pop-up data are used. The heights kept by the
 * constructor are the fixed base from which `show` places the lines each time.
 */
#include "app/views/ranking/RankDetailCell.h"

#include <cmath>

#include "app/config/alliance/AllianceRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/allianceBadge.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

// The highest badge number that is drawn with the entry's flag: 2056 still gets one, 2057 is drawn
// without.
constexpr int lastFlaggedBadge = 2056;

// A player row counts members only if it names an alliance, an alliance row needs no such id. A
// head count of 0 gives "0/0" in both, without the limit.
std::string memberText(const RankDetailCell::Data& data) {
    const bool counted =
        data.headCount > 0 && (RankDetailCell::isAllianceRow(data.type) || data.allianceID != 0);
    if (!counted) return "0/0";
    return std::to_string(data.headCount) + "/" + std::to_string(AllianceLogic::GetMemberLimit());
}

}  // namespace

RankDetailCell::RankDetailCell() : LayoutView("pai_hang.json") {
    // Read here, before `show` moves the labels. Heights read later would already be shifted, and
    // a recycled row would drift.
    kingdomY_ = label("lab_kingdom").position().y;
    nameY_ = label("lab_name").position().y;
    allianceY_ = label("lab_alliancename").position().y;
}

bool RankDetailCell::isAllianceRow(RankingListType type) {
    using enum RankingListType;
    // Relies on the order of the enum: everything from `RL_PowerRank` up to, but without,
    // `RL_PowerRank_PID` is an alliance ranking. A type inserted between them becomes one too.
    return (type >= RL_PowerRank && type < RL_PowerRank_PID) || type == RL_ALLIANCE_EVENT;
}

bool RankDetailCell::isStandingPlayerRow(RankingListType type) {
    using enum RankingListType;
    // Here both ends belong to the range, so a type added after `RL_RatioRank_PID` is not covered.
    return type >= RL_PowerRank_PID && type <= RL_RatioRank_PID;
}

bool RankDetailCell::isPercentRow(RankingListType type) {
    return type == RankingListType::RL_RatioRank || type == RankingListType::RL_RatioRank_PID;
}

RankDetailCell::Data RankDetailCell::dataOf(const Place& place) {
    const RankingList* list = sharedMgr<RankingMgr>().GetRankList(place.type);
    // With no list, or an index past its end, the row is still drawn, with rank 0 and empty texts.
    if (!list || place.index >= list->size()) return {.type = place.type};
    const tutorial::RankingEntryPB entry = list->at(place.index);
    return {.type = place.type,
            .id = entry.id(),
            .rank = entry.ranking(),
            .kingdom = sharedMgr<ServerMgr>().GetServerInfoByID(entry.kingdom()).Name,
            .name = entry.name(),
            .power = entry.score(),
            .allianceName = entry.alliancename(),
            .badge = entry.allheraldrytop(),
            .flag = entry.allheraldrybottom(),
            .icon = entry.icon(),
            .x = entry.cityx(),
            .y = entry.cityy(),
            .allianceID = entry.allianceid(),
            .headCount = entry.allianceheadcount(),
            .isAutoJoin = entry.isautojoin()};
}

void RankDetailCell::setData(const Place& place) {
    show(dataOf(place));
}

void RankDetailCell::show(const Data& data) {
    const bool ofAlliance = isAllianceRow(data.type);
    // A lord's record is asked for as his row comes into view, so that his pop-up finds it.
    if (isStandingPlayerRow(data.type)) sharedMgr<OtherMgr>().GetPlayerData(data.id);
    label("lab_kingdom").setText(i18n("rank_kingdom", {{"name", data.kingdom}}));
    label("lab_name").setText(i18n("rank_name", {{"name", data.name}}));
    label("lab_alliancename")
        .setText(i18n("rank_alliancename", {{"name", data.allianceName}, {"num", memberText(data)}}));
    // Two lines share the height of three, evenly.
    const bool showsAlliance = ofAlliance || !data.allianceName.empty();
    const bool threeLines = !ofAlliance && showsAlliance;
    // With lines at 90, 60 and 30, two lines stand at 75 and 45. An alliance row puts kingdom and
    // alliance there, a player without an alliance puts kingdom and name there.
    const double upper = (kingdomY_ + nameY_) / 2;
    const double lower = (nameY_ + allianceY_) / 2;
    label("lab_name").setVisible(!ofAlliance);
    label("lab_alliancename").setVisible(showsAlliance);
    label("lab_kingdom").setY(threeLines ? kingdomY_ : upper);
    label("lab_name").setY(threeLines ? nameY_ : lower);
    label("lab_alliancename").setY(ofAlliance ? lower : allianceY_);

    // Ranks 1 to 3 have a picture, such as "num2.png". Any other rank, also the 0 of an empty
    // place, is written as a number.
    const bool medal = data.rank >= 1 && data.rank <= 3;
    image("img_rank").setVisible(medal);
    label("lab_rank").setVisible(!medal);
    if (medal)
        image("img_rank").setImage("num" + std::to_string(data.rank) + ".png");
    else
        label("lab_rank").setText(std::to_string(data.rank));

    // A ratio is rounded to a whole percent: 0.256 becomes 26.1 and, floored, 26.
    label("lab_power")
        .setText(isPercentRow(data.type) ? numberText(std::floor(data.power * 100 + 0.5)) + "%"
                                         : numberText(data.power));

    Node& bottom = image("img_bottom");
    Node& top = image("img_top");
    // A badge drawn for an earlier place is a child of this picture and would otherwise stay on
    // top of the new one.
    top.removeAllChildren();
    bottom.setVisible(!ofAlliance);
    top.setVisible(true);
    if (ofAlliance) {
        // Replaces a portrait left from a player row, so that only the badge added below is seen.
        image("img_top").setImage("transparent.png");
        const bool flagged = data.badge <= lastFlaggedBadge;
        auto drawn = AllianceLogic::getAllianceBadgeImage(flagged ? std::optional(data.flag) : std::nullopt,
                                                          data.badge);
        drawn.node->setScale(0.8);
        drawn.node->setPosition({top.size().width / 2, top.size().height / 2});
        top.addChild(drawn.node);
    } else {
        image("img_top").setImage(lookup<PlayerLT>().GetIcon(data.icon));
    }
}

void RankDetailCell::open(const Place& place) {
    const Data data = dataOf(place);
    if (isAllianceRow(data.type)) {
        openScreen(PlayerInfoWindowRoute{
            .oplayeName = data.name,
            .kingdom = data.kingdom,
            .alliancedata = PlayerInfoWindowRoute::Alliance{data.id, data.isAutoJoin, data.headCount},
            .fromRanking = true});
        return;
    }
    // Needed for every player here, since `show` asks only for those of the standing rankings.
    sharedMgr<OtherMgr>().GetPlayerData(data.id);
    openScreen(PlayerInfoWindowRoute{.oplayerID = data.id,
                                     .oplayeName = data.name,
                                     .point = PlayerInfoWindowRoute::Place{data.x, data.y},
                                     .kingdom = data.kingdom,
                                     .fromRanking = true});
}

}  // namespace lantern
