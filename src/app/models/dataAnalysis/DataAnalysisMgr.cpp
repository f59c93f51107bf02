/*
 * Names the analytics events for moments of play and hands them to the platform through onEvent.
 * The helpers at the top only choose names, from fixed tables or from the kind of march, and an id
 * without an entry there gets no event of its own. The methods below decide whether to send, and
 * attach a count where there is one. What has to last between runs is kept in the runtime
 * settings: a "yes" under a flag's name, and the time of the last login under login_Time.
 */
#include "app/models/dataAnalysis/DataAnalysisMgr.h"

#include <cmath>
#include <vector>

#include "app/constant/objectCateID.h"
#include "app/util/rules/platform.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

using Events = std::vector<std::string>;

// The highest task index still reported, itself included.
constexpr int ReportedEmpireTasks = 20;

// Nothing for an id outside the table; sendPerObject and SupportPlayer then send no event, while
// gatheringEvents falls back to its general one. The result points at a literal, so it may be kept
// after the call.
std::optional<std::string_view> objectName(int objectID) {
    static const std::map<int, std::string_view> names{
        {341, "Silver"},
        {342, "Gold"},
        {357, "Food"},
        {358, "Wood"},
        {359, "Stone"},
        {360, "Iron"},
        {80000, "CityGuard"},
        {80001, "Musketeer"},
        {80002, "HedgeKnight"},
        {80003, "DwarvenBallista"},
        {81000, "OrcBerserker"},
        {81001, "ElfBloodmage"},
        {81002, "WargRider"},
        {81003, "ElvenBallista"},
        {82000, "LeoninePaladin"},
        {82001, "AtlasTroll"},
        {82002, "Blackguard"},
        {82003, "SiegeTower"},
        {83000, "TaurenWarrior"},
        {83001, "ElfRanger"},
        {83002, "Ravager"},
        {83003, "GoblinCannon"},
        {86000, "Boulder"},
        {86001, "ArcheryTower"},
        {86002, "Spike"},
        {86003, "BoilingTar"},
        {86500, "Turret"},
        {86501, "PitTrap"},
        {86502, "BarrageBallista"},
        {86503, "Catapult"},
        {87000, "Caltrops"},
        {87001, "BurningRocks"},
        {87002, "Trebuchet"},
        {87003, "BurningOil"},
    };
    const auto found = names.find(objectID);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

// Guide and token must both match: Guide_FinishBuildingStep gives FinishBuilding under
// op_BuildAcademy and nothing under another guide.
std::optional<std::string_view> guideStepEvent(guideID guide, std::string_view token) {
    using enum guideID;
    static const std::map<std::pair<guideID, std::string_view>, std::string_view> events{
        {{op_BuildFarm, "Guide_BuildFarmStep_1"}, "BuildFarm1"},
        {{op_BuildFarm, "Guide_BuildFarmStep_2"}, "BuildFarm2"},
        {{op_BuildFarm, "Guide_BuildFarmStep_3"}, "BuildFarm3"},
        {{op_BuildFarm, "Guide_BuildFarmStep_4"}, "BuildFarm4"},
        {{op_BuildStone, "Guide_BuildStoneStep_4"}, "BuildStone4"},
        {{op_BuildBarrack, "Guide_BuildBarrackStep_4"}, "BuildBarrack4"},
        {{op_BuildAcademy, "Guide_BuildAcademyStep_4"}, "BuildAcademy4"},
        {{op_BuildAcademy, "Guide_FinishBuildingStep"}, "FinishBuilding"},
        {{op_Gather, "Guide_ShowHeroStep"}, "ShowHero"},
        {{op_Gather, "Guide_GoToWorldMapStep"}, "GoToWorldMap"},
        {{op_Gather, "Guide_GatherStep_1"}, "Gather1"},
        {{op_Gather, "Guide_GatherStep_2"}, "Gather2"},
        {{op_Gather, "Guide_GatherStep_3"}, "Gather3"},
        {{op_Gather, "Guide_GatherStep_4"}, "Gather4"},
        {{op_Gather, "Guide_FinishGatherStep"}, "FinishGather"},
        {{op_Gather, "Guide_GoToMainBuilding"}, "GoToMainBuilding"},
        {{op_Gather, "Guide_FinishAllStep"}, "FinishAllStep"},
    };
    const auto found = events.find({guide, token});
    return found == events.end() ? std::nullopt : std::optional(found->second);
}

// Resource 357 gives Gather and GatherFood; an id without a name gives Gather alone.
Events gatheringEvents(int resourceID) {
    const auto name = objectName(resourceID);
    return name ? Events{"Gather", fmt::format("Gather{}", *name)} : Events{"Gather"};
}

// A rally on a monster of level 5 gives AttackMonster, AttackMonsterLV_5, JoinAllianceWar and
// DeclareAllianceWar. Without a level the second is left out.
Events monsterEvents(std::optional<int> level, bool rally) {
    Events events{"AttackMonster"};
    if (level) events.push_back(fmt::format("AttackMonsterLV_{}", *level));
    if (rally) events.insert(events.end(), {"JoinAllianceWar", "DeclareAllianceWar"});
    return events;
}

// `attack` names what is hit, a city or a stationed army; the queue decides the war events around
// it. A queue other than these two yields no events, so a march to a player's block for another
// purpose is not counted as an attack.
Events playerAttackEvents(BattleQueue_Cate cate, const char* attack) {
    if (cate == BattleQueue_Cate::BattleQueue_Battle) return {"DeclarePersonWar", attack};
    if (cate == BattleQueue_Cate::BattleQueue_AllianceBattle)
        return {"JoinAllianceWar", attack, "DeclareAllianceWar"};
    return {};
}

Events marchEvents(BattleQueue_Cate cate, const DataAnalysisMgr::MarchTarget& target) {
    using enum MapBlockCate;
    const bool rally = cate == BattleQueue_Cate::BattleQueue_AllianceBattle;
    switch (target.cate) {
        case Block_Resources:
            // An owner turns a resource block into an attack on that player's army, and no
            // gathering event is sent then.
            return target.ownerID > 0 ? Events{"AttackPlayerWildArmy"} : gatheringEvents(target.resourceID);
        case Block_Monster: return monsterEvents(target.monsterLevel, rally);
        case Block_City: return playerAttackEvents(cate, "AttackPlayerCity");
        case Block_BeStationed: return playerAttackEvents(cate, "AttackPlayerWildArmy");
        case Block_NPCCity:
        case Block_Throne:
            if (rally) return {"JoinAllianceWar", "DeclareAllianceWar"};
            return {};
        default: return {};
    }
}

// Numbers the days in blocks of 86400 seconds from the clock's zero. Rounding up puts an exact
// multiple at the end of its day: 86400 is day 1, and 86401 is day 2.
double dayOf(double seconds) {
    return std::ceil(seconds / 86400);
}

}  // namespace

void DataAnalysisMgr::onEvent(const std::string& name, std::optional<Amount> value) {
    platform::DataAnalysisEvent(name, value ? std::to_string(*value) : "");
}

// Sends on each call: the flag is written but does not hold back the next event of that name.
void DataAnalysisMgr::sendAndFlag(const std::string& name) {
    onEvent(name);
    runtime().settings.setString(name, "yes");
}

// Any stored value other than "no" counts as sent. Flag and event name are separate, so that one
// event can be limited by something finer than its name, as DoGuideStep does.
void DataAnalysisMgr::sendOnce(const std::string& flag, const std::string& name) {
    if (runtime().settings.getString(flag, "no") != "no") return;
    onEvent(name);
    runtime().settings.setString(flag, "yes");
}

// Troop 80001 with the action Cure goes out as Cure_Musketeer_80001, with the count as its value.
void DataAnalysisMgr::sendPerObject(std::string_view action, int objectID, Amount count) {
    if (const auto name = objectName(objectID))
        onEvent(fmt::format("{}_{}_{}", action, *name, objectID), count);
}

void DataAnalysisMgr::NextDayLogin() {
    // The old time has to be read before the new one replaces it. As each login is stored, the
    // comparison is with the last login and not with the first.
    const double before = runtime().settings.getNumber("login_Time");
    const auto now = static_cast<double>(runtime().clock.seconds());
    runtime().settings.setNumber("login_Time", now);
    // Logins at 86000 and then 90000 fall on days 1 and 2 and are reported; 86000 and then 200000
    // are days 1 and 3 and are not. A stored time of zero counts as no earlier login.
    if (before > 0 && dayOf(now) == dayOf(before) + 1) sendOnce("SendNextDayLoginFlag", "LoginNextDay");
}

// The event comes from the guide and the token, but the flag from the guide and the step number.
// Two tokens that share a step number therefore send only the first event.
void DataAnalysisMgr::DoGuideStep(guideID guide, int step, std::string_view token) {
    if (const auto event = guideStepEvent(guide, token))
        sendOnce(fmt::format("guideId_{}_step_{}", static_cast<int>(guide), step), std::string(*event));
}

void DataAnalysisMgr::CureTroopList(const Counts& troops) {
    for (const auto& [troopID, count] : troops)
        sendPerObject("Cure", troopID, count);
}

void DataAnalysisMgr::UseItem(int itemID, Amount count) {
    onEvent(fmt::format("Use_{}", itemID), count);
}

void DataAnalysisMgr::ShopBuyItem(int shopID, Amount count) {
    onEvent(fmt::format("Buy_{}", shopID), count);
}

// Counts each item inside the good as used; the purchase itself is not reported from here.
void DataAnalysisMgr::BuyAndUseItem(const Counts& contents) {
    for (const auto& [itemID, count] : contents)
        UseItem(itemID, count);
}

void DataAnalysisMgr::AllianceHelp(Amount count) {
    if (count >= 1) onEvent("AllianceHelp", count);
}

void DataAnalysisMgr::RefreshTask(int taskCate) {
    if (taskCate == objectCateID::DAILY_TASK || taskCate == objectCateID::ALLIANCE_TASK)
        onEvent("RefreshTask");
}

void DataAnalysisMgr::FinishTask(int taskCate) {
    if (taskCate == objectCateID::DAILY_TASK) onEvent("FinishDailyTask");
    if (taskCate == objectCateID::ALLIANCE_TASK) onEvent("FinishAllianceTask");
}

// The index decides whether to report, and the id names the event: index 20 is sent, 0 and 21 are
// not.
void DataAnalysisMgr::FinishEmpireTask(int taskID, int taskIndex) {
    if (taskIndex >= 1 && taskIndex <= ReportedEmpireTasks)
        onEvent(fmt::format("FinishEmpireTask_{}", taskID));
}

void DataAnalysisMgr::BattleToBlockData(BattleQueue_Cate cate, const std::optional<MarchTarget>& target) {
    for (const std::string& event : target ? marchEvents(cate, *target) : Events{})
        onEvent(event);
    // Stands outside the loop because it does not depend on the target: joining an ally's rally
    // counts even when the block is unknown.
    if (cate == BattleQueue_Cate::BattleQueue_AllianceHelp) onEvent("JoinAllianceWar");
}

void DataAnalysisMgr::SupportPlayer(BattleQueue_Cate cate, const Counts& troops, const Counts& resources) {
    if (cate != BattleQueue_Cate::BattleQueue_Help && cate != BattleQueue_Cate::BattleQueue_Business) return;

    for (const auto& [troopID, count] : troops)
        sendPerObject("Support", troopID, count);
    // Resources go out without their id, as Support_Food, unlike troops, whose events end in it.
    for (const auto& [resourceID, amount] : resources)
        if (const auto name = objectName(resourceID)) onEvent(fmt::format("Support_{}", *name), amount);
}

}  // namespace lantern
