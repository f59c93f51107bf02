#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/config/general/GeneralLogic.h"
#include "app/constant/StateDefine.h"
#include "base/Numbers.h"

namespace lantern {

class TechnologyItem;

/// Whether the next level of a research can be started now, its price, and what it gives.
struct ResearchCheck {
    OperateState state = OperateState::NotCond;
    /// The gold for the wait and for what is missing.
    Amount InstantCraft = 0;
    std::map<int, CondAmount> ResourceCond;
    /// Seconds before and after additions.
    Amount ResearchTime = 0;
    Amount RealTime = 0;
    /// Hero level, building type or research → the level held and the level needed.
    std::map<int, CondAmount> Preposition;
    /// Of the research that is running, whichever it is.
    std::optional<std::string> EndTime;
    Rates Result;
};

/// The rules of research.
namespace TechnologyLogic {

struct PrepositionCheck {
    OperateState state = OperateState::NotCond;
    std::map<int, CondAmount> Preposition;
};

struct QueueCheck {
    OperateState state = OperateState::NotCond;
    std::optional<std::string> EndTime;
};

/// Prerequisites come before resources, and resources before the queue. A locked research shows what would
/// unlock it, and no cost. One at its top level gives `PrepositionLack` and nothing else; an id that is no
/// research is a logic error.
ResearchCheck IsCanResearchTechnology(int researchID);
PrepositionCheck checkUnlockCond(const Amounts& conditions);
/// One research runs at a time.
QueueCheck checkQueue();
/// Null while none runs.
const TechnologyItem* runningResearch();
/// Whether it is unlocked and nothing stands in the way of its next level.
bool canStart(int researchID);

int GetTechnologyCate(int researchID);
/// Whether any research can be started now.
bool IsCanTechnology();
bool IsCanCancleResearch(const TechnologyItem& technology);

}  // namespace TechnologyLogic
}  // namespace lantern
