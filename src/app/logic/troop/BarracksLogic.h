#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/general/GeneralLogic.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"

namespace lantern {

class TroopItem;

/// Whether a batch can be trained now, and its price. The price is complete whatever the state.
struct TrainingCheck {
    OperateState state = OperateState::NotCond;
    /// The gold for the wait and for what is missing.
    Amount InstantCraft = 0;
    std::map<int, CondAmount> ResourceCond;
    /// Seconds, after additions.
    Amount RecruitTime = 0;
};

/// The classes that a kind is strong and weak against.
struct TroopInhibitInfo {
    std::vector<TroopType> Advantaged;
    std::vector<TroopType> Disadvantaged;
    int UpKeep = 0;
    TroopType Cate = TroopType::Infantry;
};

struct TroopUpkeepRow {
    int ObjectID = 0;
    Amount count = 0;
    Amount upkeep = 0;
};

struct TroopLoadRow {
    int ObjectID = 0;
    Amount count = 0;
    Amount load = 0;
};

/// The rules of training, for troops and traps alike. A `kind` that the table lacks is a logic error.
namespace BarracksLogic {

/// A short resource wins over a full queue.
TrainingCheck IsCanProductTroop(int kind, Amount count);
/// Of `ARMY` or `TRAP_ARMY`. A job with no time left blocks nothing.
OperateState checkQueue(int category);

/// What stock and capacity allow. The capacity is `limit`, even one below 0, or else that of the barracks.
Amount GetCanProductMaxSize(int kind, std::optional<Amount> limit = std::nullopt);
Amount GetCanProductMaxSizeWithoutRes(int kind, std::optional<Amount> limit = std::nullopt);
/// Also true while no kind is unlocked.
bool CanSoldiersMade();

/// The summed benefits of the current city's barracks.
Rates GetBarrackPercentageList();
TroopInhibitInfo GetTroopInhibitInfo(int kind);

// One row for every troop kind, empty ones too.
std::vector<TroopUpkeepRow> GetTroopTotalCountAndUpkeep();
std::vector<TroopLoadRow> GetTroopTotalCountAndLoad();

/// The idle troops that fill a march of `limit`, kind → count, the highest kinds taken first.
Amounts largestArmy(Amount limit);
/// What that army carries.
Amount GetTroopLoad(Amount limit);

/// Locked ones too, by ascending id.
std::vector<const TroopItem*> GetTrapTroopList();

}  // namespace BarracksLogic
}  // namespace lantern
