/*
 * Builds the information panel of each building type. `GetMoreInfo` gathers id, current level and
 * top level into a `Subject` and hands it to the builder that `callbackFuncs` holds for the type.
 * Most builders only declare columns, each a head with a function that reads one figure from a
 * level's row; `levelSection` then runs these over the levels to fill the table. A second section
 * often lists the benefits level by level. The barracks add sections on the player's troops, which
 * come from the managers instead of the level table.
 */
#include <functional>
#include <map>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/MoreInfoDescLT.h"
#include "app/config/general/DescriptionLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/macros.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/logic/info/MoreInfoLogic.h"
#include "app/logic/info/panelPieces.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"

namespace lantern::MoreInfoLogic {

namespace {

using namespace panelPieces;
using enum ColumnAlign;

/// The building type that a panel tells about.
struct Subject {
    int ObjectID = 0;
    // Absent when no building was named or the city does not hold it; no row is marked then.
    std::optional<int> currLv;
    // Levels are counted from 1 up to and including this one.
    int maxLv = 0;
};

using Figure = std::function<TableCell(const BuildRow&)>;

/// A column of a level table, and what it reads from each level.
struct LevelColumn {
    // Head and figure travel together, so that the order of heads and the order of cells cannot
    // drift apart.
    ColumnHead head;
    // Called once for each level. It outlives the function that made it, so it must capture by
    // value.
    Figure figure;
};

// Figures. One that a level lacks reads as 0.

template <class Number>
Figure number(std::optional<Number> BuildRow::*field) {
    // A pointer to a member picks the field, so one template serves whole and fractional fields
    // alike. The number becomes a cell with grouped digits.
    return [field](const BuildRow& row) { return (row.*field).value_or(0); };
}

// Two things may be lacking, the whole map or the resource in it, and both end at 0.
Figure amount(std::optional<Amounts> BuildRow::*field, int resourceID) {
    return [=](const BuildRow& row) { return valueOf((row.*field).value_or(Amounts{}), resourceID); };
}

// Reads like `amount`, but turns the fraction into per cent text, so the cell keeps that text as
// it stands.
Figure rate(std::optional<Rates> BuildRow::*field, int propertyID) {
    return
        [=](const BuildRow& row) { return percentText(valueOf((row.*field).value_or(Rates{}), propertyID)); };
}

TableCell heroPost(const BuildRow& row) {
    for (const auto& [objectID, count] : row.UpgradeReward.value_or(Amounts{})) {
        // Hero experience is a reward without a post, so the search goes on past it.
        if (objectID == objectCateID::HERO_EXP) continue;
        // The first reward that the hero table links to a post decides the cell. A level without
        // such a reward gets a blank cell, which keeps the row as long as the heads.
        if (const auto post = lookup<HeroLT>().GetHeroPost(objectID))
            return HeroLogic::HeroCates(*post) + "+1";
    }
    return "";
}

TableCell executionHours(const BuildRow& row) {
    // Made a double before the division, so that part of an hour survives: 5400 seconds read as
    // 1.5 hours. The rounding keeps one decimal.
    const double hours = static_cast<double>(row.ExecutedReduction.value_or(0)) / macros::ONE_HOUR_SEC;
    return numberText(round(hours, 1)) + i18n("more_info_hour");
}

TableCell inheritedShare(const BuildRow& row) {
    return percentText(row.InheritExp.value_or(0));
}

// Sections.

std::vector<const BuildRow*> levelsOf(const Subject& subject) {
    // The pointers view rows that the level table owns. A level missing from the table is skipped,
    // so the result can be shorter than `maxLv`, and readers must take the level from `Lv`, not
    // from the index.
    std::vector<const BuildRow*> levels;
    for (int lv = 1; lv <= subject.maxLv; ++lv) {
        if (const BuildRow* row = lookup<BuildLT>().GetBaseInfo(subject.ObjectID, lv)) levels.push_back(row);
    }
    return levels;
}

// The common start of the level panels and the watchtower's: the level column is already in
// `tbHead`, and callers append theirs after it.
MoreInfoSection describedTable(const Subject& subject) {
    MoreInfoSection section = levelTable(subject.ObjectID);
    section.desc = lookup<DescriptionLT>().GetMoreInfo(subject.ObjectID);
    return section;
}

MoreInfoSection levelSection(const Subject& subject, const std::vector<LevelColumn>& columns) {
    MoreInfoSection section = describedTable(subject);
    section.currLv = subject.currLv;
    // Heads and cells are both added in the order of `columns`, behind the level; a row therefore
    // has a cell for each head.
    for (const LevelColumn& each : columns)
        section.tbHead.push_back(each.head);

    for (const BuildRow* level : levelsOf(subject)) {
        // Braces make a row with one cell that holds the level; parentheses would read the level
        // as a size.
        TableRow& row = section.tbData.emplace_back(TableRow{level->Lv});
        for (const LevelColumn& each : columns)
            row.push_back(each.figure(*level));
    }
    return section;
}

// The 0.8 is the width that two columns of 0.4 or four of 0.2 take together in the other level
// tables.
MoreInfoSection oneValueSection(const Subject& subject, std::string_view titleKey, Figure figure) {
    return levelSection(subject, {{column(titleKey, 0.8), std::move(figure)}});
}

/// `leftOut` is a property that has a column of its own in the level table.
MoreInfoSection GetPrivilegeInfo(const Subject& subject, std::optional<int> leftOut = std::nullopt) {
    // Sets no current level, so no row is marked here even when the level table above marks one.
    MoreInfoSection section{.subTitle = i18n("text_moreinfo_privilege_subtitle"),
                            .tbHead = {levelColumn(), column("text_moreinfo_privilege", 0.8)}};
    for (const BuildRow* level : levelsOf(subject)) {
        std::string lines;
        for (const auto& [propertyID, fraction] : level->Benefits.value_or(Rates{})) {
            // An absent `leftOut` equals no id, so nothing is skipped by default.
            if (propertyID == leftOut) continue;
            // The break goes between lines, not after the last. All benefits of a level share one
            // cell.
            if (!lines.empty()) lines += '\n';
            lines += keyValueLine(propertyID, percentText(fraction));
        }
        // A level without benefits, or with only the left-out one, gets no row; the levels listed
        // may therefore have gaps.
        if (!lines.empty()) section.tbData.push_back({level->Lv, lines});
    }
    return section;
}

// `figure` stands in for the march size where a building counts its room in another field, as the
// war halls do.
MoreInfoData GetMarchSizeAndPrivilege(const Subject& subject, std::string_view titleKey,
                                      Figure figure = number(&BuildRow::MarchSize)) {
    return {oneValueSection(subject, titleKey, std::move(figure)), GetPrivilegeInfo(subject)};
}

/// What a building makes in an hour, and what it stores.
std::vector<LevelColumn> productColumns(int resourceID, double share, ColumnAlign align) {
    // Both columns show the icon of the resource, since output and storage are counted in it.
    const std::string icon = objectIcon(resourceID);
    return {{{i18n("text_moreinfo_hour"), share, align, icon}, amount(&BuildRow::ProductReward, resourceID)},
            {{i18n("text_moreinfo_marchsize"), share, align, icon}, number(&BuildRow::Capacity)}};
}

// The barracks' own sections.

MoreInfoSection upkeepSection() {
    const auto& barracks = sharedMgr<BarracksMgr>();
    // Two lines of text over the player's whole army, without heads and independent of any
    // building's level.
    return {.desc = i18n("text_moreinfo_barrack_armycost_desc"),
            .subTitle = i18n("text_moreinfo_barrack_armycost_subtitle"),
            .tbData = {{i18n("text_moreinfo_barrack_armycost_army",
                             {{"count", convertkDecimalStyle(barracks.GetTroopTotalCount())}})},
                       {i18n("text_moreinfo_barrack_armycost_cost",
                             {{"cost", convertkDecimalStyle(barracks.GetTroopUpKeep())}})}}};
}

MoreInfoSection ownArmySection() {
    MoreInfoSection section{.subTitle = i18n("text_moreinfo_barrack_myarmy_subtitle"),
                            .tbHead = {column("text_moreinfo_barrack_myarmy_type", 0.6),
                                       column("text_moreinfo_barrack_myarmy_cost", 0.4)}};
    for (const TroopUpkeepRow& kind : BarracksLogic::GetTroopTotalCountAndUpkeep()) {
        // Kinds of which the player has none are left out, so the table may have heads and no
        // rows.
        if (kind.count > 0)
            section.tbData.push_back(
                {keyValueLine(kind.ObjectID, convertkDecimalStyle(kind.count)), kind.upkeep});
    }
    return section;
}

/// The whole per cent of the time that a speed addition saves.
Amount timeSaved(double speed) {
    // Rounded first, since the 20 that a quarter more speed saves comes out a hair below 20.
    return floorToAmount(round((1 - 1 / (1 + speed)) * 100, 6));
}

MoreInfoSection trainingSection() {
    const auto& cities = sharedMgr<CityMgr>();
    const CityItem* city = cities.GetCurrentCityItem();
    // Without a current city the batch reads as 0. This is the city's size for barracks, not that
    // of the one building shown.
    const Amount batch = city ? city->GetMarchSize(Build_Cate::Build_Barrack) : 0;
    // The vindicators are passed in so that their additions count towards the training speed.
    const double speed = sharedMgr<BuffMgr>().GetAdditionPercentage(
        PropertyAdditionID::TrainSpeed, cities.heroesAt(City_Position::Vindicator));
    // Speed and time saved are different figures: at a speed of 0.5 the time falls to 1 / 1.5, so
    // the line reads -33%, not -50%.
    return {.subTitle = i18n("text_moreinfo_barrack_reward_subtitle"),
            .tbData = {{i18n("text_moreinfo_barrack_reward_product_speed") + percentText(speed)},
                       {i18n("text_moreinfo_barrack_reward_product_time") + "-" +
                        std::to_string(timeSaved(speed)) + "%"},
                       {i18n("text_moreinfo_barrack_reward_marchsize",
                             {{"marchsize", convertkDecimalStyle(batch)}})}}};
}

// The panel of each type.

MoreInfoData GetCastleMoreInfo(const Subject& subject) {
    // The second column stays blank at levels whose reward brings no post.
    return {
        levelSection(subject, {{column("text_moreinfo_castle_armycount", 0.4), number(&BuildRow::MarchSize)},
                               {column("text_moreinfo_castle_hero", 0.4), heroPost}})};
}

MoreInfoData GetCityWallMoreInfo(const Subject& subject) {
    return GetMarchSizeAndPrivilege(subject, "text_moreinfo_citywall_marchsize");
}

MoreInfoData GetBarrackMoreInfo(const Subject& subject) {
    // The order here is the order on the panel. Only the third and the last section depend on the
    // building; the others describe the player's army and training.
    return {upkeepSection(), ownArmySection(),
            oneValueSection(subject, "text_moreinfo_barrack_marchsize", number(&BuildRow::MarchSize)),
            trainingSection(), GetPrivilegeInfo(subject)};
}

MoreInfoData GetHospitalMoreInfo(const Subject& subject) {
    return GetMarchSizeAndPrivilege(subject, "text_moreinfo_hospital_marchsize");
}

MoreInfoData GetEmbassyMoreInfo(const Subject& subject) {
    return GetMarchSizeAndPrivilege(subject, "text_moreinfo_embassy_marchsize");
}

MoreInfoData GetPrisonMoreInfo(const Subject& subject) {
    return {levelSection(subject,
                         {{column("text_moreinfo_prison_executedreduction", 0.4), executionHours},
                          {column("prison_captured_count", 0.4, Center), number(&BuildRow::CapturedCount)}})};
}

MoreInfoData GetVillaMoreInfo(const Subject& subject) {
    // Three columns of 0.27 take 0.81 of the width, which leaves 0.19 for the level.
    constexpr double share = 0.27;
    std::vector<LevelColumn> columns = productColumns(objectCateID::SILVER, share, Center);
    columns.push_back({column("text_moreinfo_villa_productspeed", share, Center),
                       rate(&BuildRow::Benefits, PropertyAdditionID::TrainSpeed)});

    MoreInfoSection levels = levelSection(subject, columns);
    // The first head is the level column that `levelSection` put there, so this has to come after
    // that call.
    levels.tbHead.front().scale = 1 - 3 * share;
    // Training speed already has its column above; leaving it out here keeps it from being shown
    // twice.
    return {levels, GetPrivilegeInfo(subject, PropertyAdditionID::TrainSpeed)};
}

MoreInfoData GetSmithyMoreInfo(const Subject& subject) {
    // The one benefit is the table's figure, so no privilege section follows that would repeat it.
    return {oneValueSection(subject, "text_moreinfo_smithy_marchsize",
                            rate(&BuildRow::Benefits, PropertyAdditionID::MergeEquipSpeed))};
}

MoreInfoData GetStorehouseMoreInfo(const Subject& subject) {
    std::vector<LevelColumn> columns;
    // Four resources at 0.2 each fill 0.8 of the width. Their order here is the order of the
    // columns.
    for (const int resourceID :
         {objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE, objectCateID::ORE})
        columns.push_back(
            {{objectName(resourceID), 0.2, Center}, amount(&BuildRow::ResourceAmount, resourceID)});
    return {levelSection(subject, columns), GetPrivilegeInfo(subject)};
}

MoreInfoData GetInstituteMoreInfo(const Subject& subject) {
    return {oneValueSection(subject, "text_moreinfo_institute_researchspeed",
                            rate(&BuildRow::Benefits, PropertyAdditionID::ResearchSpeed))};
}

// Its rows are texts, not figures, so it starts from `describedTable` and fills the rows itself
// instead of using `levelSection`.
MoreInfoData GetWatchtowerMoreInfo(const Subject& subject) {
    MoreInfoSection section = describedTable(subject);
    section.tbHead.push_back(column("text_moreinfo_watchtower_skill", 0.8));
    section.tbData = levelTextRows(subject.ObjectID);

    // Not every level has a text, so the mark goes to the last one reached.
    for (const MoreInfoDescRow* text : lookup<MoreInfoDescLT>().GetMoreInfoList(subject.ObjectID)) {
        // Each text reached overwrites the mark, so the list must run upwards: with texts at 1, 4
        // and 7, level 5 marks 4. An absent level compares below any number and marks nothing.
        if (subject.currLv >= text->Lv) section.currLv = text->Lv;
    }
    return {section};
}

MoreInfoData GetHeroExpAltarMoreInfo(const Subject& subject) {
    return {
        levelSection(subject, {{column("text_moreinfo_heroexpaltar_exp", 0.4, Center),
                                rate(&BuildRow::Benefits, PropertyAdditionID::HeroExpAdd)},
                               {column("text_moreinfo_heroexpaltar_inherit", 0.4, Center), inheritedShare}})};
}

MoreInfoData GetAltarMoreInfo(const Subject& subject) {
    // The four columns differ only in title and property, so the shared width and the source,
    // `ExecuteBuff`, are set once here.
    const auto bonus = [](std::string_view titleKey, int propertyID) {
        return LevelColumn{column(titleKey, 0.2, Center), rate(&BuildRow::ExecuteBuff, propertyID)};
    };
    return {
        levelSection(subject, {bonus("text_moreinfo_altar_atk", PropertyAdditionID::TroopAttack),
                               bonus("text_moreinfo_altar_def", PropertyAdditionID::TroopAndTrapDefense),
                               bonus("text_moreinfo_altar_health", PropertyAdditionID::TroopAndTrapHealth),
                               bonus("text_moreinfo_altar_speed", PropertyAdditionID::MarchSpeed)})};
}

MoreInfoData GetWarHallsMoreInfo(const Subject& subject) {
    // Uses the embassy's column title, but reads `Capacity` in place of the march size.
    return GetMarchSizeAndPrivilege(subject, "text_moreinfo_embassy_marchsize", number(&BuildRow::Capacity));
}

MoreInfoData GetMarketMoreInfo(const Subject& subject) {
    return {levelSection(subject,
                         {{column("text_moreinfo_market_helpcapacity", 0.4), number(&BuildRow::HelpCapacity)},
                          {column("text_moreinfo_market_tax", 0.4), number(&BuildRow::Tax)}}),
            GetPrivilegeInfo(subject)};
}

// The resource is a template argument and not a parameter, so that each instance has the plain
// signature that `callbackFuncs` stores.
template <int ResourceID>
MoreInfoData GetResourceBuildMoreInfo(const Subject& subject) {
    return {levelSection(subject, productColumns(ResourceID, 0.4, Left))};
}

// A new building type needs an entry here to get tables; until then `GetMoreInfo` shows its
// description alone.
const std::map<int, MoreInfoData (*)(const Subject&)> callbackFuncs{
    {Build_Cate::Build_Castle, GetCastleMoreInfo},
    {Build_Cate::Build_Wall, GetCityWallMoreInfo},
    {Build_Cate::Build_Barrack, GetBarrackMoreInfo},
    {Build_Cate::Build_Hospital, GetHospitalMoreInfo},
    {Build_Cate::Build_Embassy, GetEmbassyMoreInfo},
    {Build_Cate::Build_Prison, GetPrisonMoreInfo},
    {Build_Cate::Build_Villa, GetVillaMoreInfo},
    {Build_Cate::Build_Smithy, GetSmithyMoreInfo},
    {Build_Cate::Build_Storehouse, GetStorehouseMoreInfo},
    {Build_Cate::Build_Institute, GetInstituteMoreInfo},
    {Build_Cate::Build_Watchtower, GetWatchtowerMoreInfo},
    {Build_Cate::Build_HeroExpAltar, GetHeroExpAltarMoreInfo},
    {Build_Cate::Build_Altar, GetAltarMoreInfo},
    {Build_Cate::Build_WarHalls, GetWarHallsMoreInfo},
    {Build_Cate::Build_Market, GetMarketMoreInfo},
    {Build_Cate::Build_Farm, GetResourceBuildMoreInfo<objectCateID::FOOD>},
    {Build_Cate::Build_Loggingfield, GetResourceBuildMoreInfo<objectCateID::WOOD>},
    {Build_Cate::Build_Quarry, GetResourceBuildMoreInfo<objectCateID::STONE>},
    {Build_Cate::Build_Ore, GetResourceBuildMoreInfo<objectCateID::ORE>},
    {Build_Cate::Build_Gold, GetResourceBuildMoreInfo<objectCateID::GOLD>},
};

std::optional<int> levelOf(int buildID, std::optional<int> privateID) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // A missing city or id gives null without asking the city, and so does a building that it does
    // not hold; all three end as an absent level.
    const BuildingItem* building = city && privateID ? city->GetBuilding({buildID, *privateID}) : nullptr;
    return building ? std::optional(building->lv()) : std::nullopt;
}

}  // namespace

MoreInfoData GetMoreInfo(int buildID, std::optional<int> privateID) {
    const auto builder = callbackFuncs.find(buildID);
    if (builder == callbackFuncs.end()) return {{.desc = lookup<DescriptionLT>().GetMoreInfo(buildID)}};

    // The `Subject` lives only for this call. Builders may pass it by reference but must not keep
    // it; the panel they return holds its own texts.
    return builder->second({.ObjectID = buildID,
                            .currLv = levelOf(buildID, privateID),
                            .maxLv = lookup<BuildLT>().GetBuildingMaxLevel(buildID)});
}

}  // namespace lantern::MoreInfoLogic
