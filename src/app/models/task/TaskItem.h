#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace tutorial {
class QuestPB;
class TaskPB;
}  // namespace tutorial

namespace lantern {

/// One empire task or one quest, which knows the request for each of its actions. It is a plain value: a copy
/// sends the same requests.
struct TaskItem {
    /// Empire tasks and quests go through different states.
    using State = std::variant<EmpireTaskStates, TaskStates>;

    struct Target {
        Amount targetNum = 0;
        Amount targetFinishNum = 0;
    };

    explicit TaskItem(const tutorial::TaskPB& empireTask);
    TaskItem(const tutorial::QuestPB& quest, int category);

    IdPair id() const { return {ObjectID, PrivateID}; }
    bool is(State wanted) const { return state == wanted; }
    /// A quest that is running, or has run and waits to be collected.
    bool isUnderWay() const { return is(TaskStates::Starting) || is(TaskStates::Collect); }
    std::optional<Colors> color() const;

    /// Only daily and alliance quests are started by the player.
    void Start() const;
    void ReceiveReward() const;
    void ReqAutoCompleteTask() const;

    int ObjectID = 0;
    int PrivateID = 0;
    int cateid = 0;
    State state;
    /// Of a quest.
    std::string startTime;
    /// Of an empire task.
    int star = 0;
    std::vector<Target> targetGroup;
};

}  // namespace lantern
