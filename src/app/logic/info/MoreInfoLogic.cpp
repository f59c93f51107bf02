/*
 * Builds the panels for research, heroes and the player's additions; all of them come out as
 * sections of text cells. Research rows come from the level texts if there are some, else from the
 * technology table. The army and troop panels share `armyGains` and differ only in the list of
 * properties they hand to it. Additions are read from the managers at the moment of the call, so a
 * panel must be built again after a change.
 */
#include "app/logic/info/MoreInfoLogic.h"

#include "app/config/general/SpecialIDSegmentLT.h"
#include "app/config/research/TechnologyLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/logic/info/panelPieces.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"

// The panels of the buildings are in "buildingPanels.cpp".

namespace lantern::MoreInfoLogic {

namespace {

using namespace panelPieces;

// A research that unlocks something shows its name in place of figures, the same at each level.
// For others, a level that the table lacks leaves a row with the level alone.
TableRow researchRow(int researchID, int lv) {
    if (lookup<SpecialIDSegmentLT>().CheckObjectIDInUnlockTechID(researchID))
        return {lv, objectName(researchID)};

    TableRow row{lv};
    if (const TechnologyRow* level = lookup<TechnologyLT>().find(researchID, lv)) {
        // Each property that the level changes becomes a cell of its own.
        for (const auto& [propertyID, fraction] : level->Result)
            row.push_back(keyValueLine(propertyID, percentText(fraction)));
    }
    return row;
}

/// Scouting tells its levels in words; every other research in figures.
std::vector<TableRow> researchRows(int researchID) {
    std::vector<TableRow> rows = levelTextRows(researchID);
    if (!rows.empty()) return rows;

    const int maxLv = lookup<TechnologyLT>().GetTechnologyMaxLevel(researchID);
    for (int lv = 1; lv <= maxLv; ++lv)
        rows.push_back(researchRow(researchID, lv));
    return rows;
}

// Only the two heads that the economy and army panels share; `armyGains` appends a third for the
// hero, so its rows need three cells.
MoreInfoSection gainTable(std::string_view titleKey) {
    return {.subTitle = i18n(titleKey),
            .tbHead = {{i18n("text_moreinfo_gain_name")}, {i18n("text_moreinfo_gain_value")}}};
}

MoreInfoData armyGains(std::span<const int> propertyIDs, std::optional<IdPair> hero) {
    if (!hero) return {};

    MoreInfoSection section = gainTable("text_moreinfo_army_gain_subtitle");
    section.tbHead.push_back({i18n("text_moreinfo_gain_hero_name")});
    for (const int propertyID : propertyIDs) {
        // Asked without heroes, so the hero's part is not mixed in; it stands beside this in its
        // own column, marked with a plus.
        const double own = sharedMgr<BuffMgr>().GetAdditionPercentage(propertyID);
        const double ofHero = sharedMgr<HeroMgr>().GetPercentage(propertyID, {*hero});
        section.tbData.push_back({objectName(propertyID), percentText(own), "+" + percentText(ofHero)});
    }
    return {section};
}

}  // namespace

MoreInfoData GetTechnologyMoreInfo(int researchID) {
    MoreInfoSection section = levelTable(researchID);
    section.tbHead.push_back(
        {i18n("text_moreinfo_technology_ability", {{"name", objectName(researchID)}}), 0.8});
    section.tbData = researchRows(researchID);
    // Marks the level reached now, by its number and not by its place in the table.
    section.currLv = sharedMgr<ResearchInstituteMgr>().GetTechnologyLevel(researchID);
    return {section};
}

MoreInfoData GetHeroMoreInfo(IdPair hero, std::optional<int> playerID) {
    MoreInfoSection section{
        .tbHead = {column("text_moreinfo_hero_addition_name", 0.5, ColumnAlign::Center),
                   column("text_moreinfo_hero_addition_value", 0.5, ColumnAlign::Center)}};
    // A hero who adds nothing still gets the section, with heads and no rows.
    for (const auto& [propertyID, fraction] : HeroLogic::GetHeroAdditionList(hero, playerID))
        section.tbData.push_back({objectName(propertyID), percentText(fraction)});
    return {section};
}

MoreInfoData GetPlayerEconomyGainInfo() {
    // The aediles must be passed along, or their share would be missing from the figures.
    const std::vector<IdPair> aediles = sharedMgr<CityMgr>().heroesAt(City_Position::Aediles);
    MoreInfoSection section = gainTable("text_moreinfo_economy_gain_subtitle");
    for (const int propertyID : EconomyAdditionID) {
        const double addition = sharedMgr<BuffMgr>().GetAdditionPercentage(propertyID, aediles);
        section.tbData.push_back({objectName(propertyID), percentText(addition)});
    }
    return {section};
}

MoreInfoData GetPlayerArmyGainInfo(std::optional<IdPair> hero) {
    return armyGains(ArmyAdditionID, hero);
}

MoreInfoData GetTroopAdditionInfo(int troopID, std::optional<IdPair> hero) {
    return armyGains(GetTroopAdditionList(troopID), hero);
}

// A kind outside the five cases ends at the empty span, and `armyGains` then shows a table without
// rows.
std::span<const int> GetTroopAdditionList(int troopID) {
    switch (BarracksLogic::GetTroopInhibitInfo(troopID).Cate) {
        case TroopType::Infantry: return InfantryAdditionID;
        case TroopType::Cavalry: return CavalryAdditionID;
        case TroopType::Ranged: return RangedAdditionID;
        case TroopType::Siege: return SiegeAdditionID;
        case TroopType::Trap: return TrapAdditionID;
    }
    return {};
}

}  // namespace lantern::MoreInfoLogic
