#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/buildingdata/BuildTerms.h"
#include "app/constant/StateDefine.h"
#include "protocol/IdPair.h"

/// What the current city may build, at what price, and what its fields yield. The server decides in the end;
/// these rules only choose the buttons and the prices that the player sees. Without a city they read as for
/// an empty one.
namespace lantern::BuildingLogic {

/// The next level of a building: what stands in its way, what it takes and what it brings.
struct UpgradeCond {
    /// A missing prerequisite is reported before missing resources, and those before a full queue.
    OperateState state = OperateState::NotCond;
    /// Gold for the wait and for whatever is missing.
    Amounts InstantCraft;
    std::map<int, CondAmount> ResourceCond;
    std::map<int, CondAmount> Preposition;
    Amount OriginalTime = 0;
    Amount RealTime = 0;
    /// Only when the queue is full: when the first of the running jobs ends.
    std::optional<std::string> EndTime;
    /// With the gain in power.
    Amounts Reward;
    /// The number of build queues.
    int Count = 1;
};

struct QueueCheck {
    OperateState state = OperateState::NotCond;
    std::optional<std::string> EndTime;
    int Count = 1;
};

struct BuildChoice {
    int BuildID = 0;
    bool isCanCreate = false;
};

/// Output and upkeep are by the hour. `OutPut` is the one building's; the rest is the whole city's.
struct FarmInfo {
    Amount Capacity = 0;
    Amount OutPut = 0;
    Amount TotalOutPut = 0;
    Amount UpKeep = 0;
};

struct ResourceInfo {
    Amount TotalCapacity = 0;
    Amount TotalOutPut = 0;
    Amount TotalOwn = 0;
};

struct GoldOreData {
    Amount curGold = 0;
    Amount goldhour = 0;
    Amount limit = 0;
};

/// For a building below its top level. An id that the city does not hold, such as `{buildID}`, stands for a
/// new building.
UpgradeCond IsCanUpgradeBuilding(IdPair building);
bool IsCanCreateBuilding(int buildID);
/// The types of which one more may stand in that part of the city; those that can be built now come first.
std::vector<BuildChoice> GetCreateBuildingList(bool isInner);
/// Seconds, after the construction addition.
Amount GetRealTime(Amount seconds);
/// What the level after `lv` brings.
Amounts GetBuildingUpgradeReward(int buildID, int lv);

bool checkOnlyOne(int buildID);
CondCheck checkBuildingCond(const Amounts& prerequisites);
QueueCheck checkQueue();

/// All zero for a building that the city does not hold.
FarmInfo GetFarmInfo(IdPair building);
ResourceInfo GetResourceInfo(int resourceID);
/// True, after showing a tip, when the city holds all it can of a resource.
bool CheckResourceCapacity(int resourceID);
GoldOreData GetGoldOreData(int privateID);
/// The instance of the highest building of a type.
std::optional<int> GetBuildingPrivateID(int buildID);

}  // namespace lantern::BuildingLogic
