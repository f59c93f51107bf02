#pragma once

#include <vector>

#include "app/config/Tables.h"
#include "app/config/task/TaskRows.h"

namespace lantern {

struct ChallengeRow {
    int ID = 0;
    int Interval = 0;
    std::vector<int> ListID;
    Amounts Reward;

    LANTERN_COLUMNS(ID, Interval, ListID, Reward)
};

struct ChallengeTaskRow {
    int TaskID = 0;
    TaskGoal Target;

    LANTERN_COLUMNS(TaskID, Target)
};

/// The limited challenges. Only the server reads them; the client shows the one it is offered.
class ChallengeLT {
public:
    explicit ChallengeLT(const Tables& tables)
        : chain_(tables.rows<ChallengeRow>("L_LimitChallenge")),
          tasks_(indexBy(tables.rows<ChallengeTaskRow>("L_ChallengeTask"), &ChallengeTaskRow::TaskID)) {}

    /// Each follows the one before it.
    const std::vector<ChallengeRow>& chain() const { return chain_; }
    /// Of a task that a challenge lists.
    const TaskGoal& goalOf(int taskID) const { return tasks_.at(taskID)->Target; }

private:
    const std::vector<ChallengeRow>& chain_;
    KeyIndex<ChallengeTaskRow> tasks_;
};

}  // namespace lantern
