#pragma once

#include <cstdint>
#include <string>

#include "app/config/Amounts.h"
#include "app/config/RowReader.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

/// What the server counts for a task. In a table it is four numbers joined by "=": "3=0=20000=2".
struct TaskGoal {
    TaskClass kind{};
    /// An empire or challenge task names its object second. An event task names it first, and a quality
    /// second. 0 stands for any.
    int firstID = 0;
    int secondID = 0;
    std::int64_t amount = 0;
};

void read(cells::Cell& cell, TaskGoal& goal);

struct TaskRow {
    int TaskID = 0;
    EmpireTaskKinds Type{};
    /// The task before it in its line; 0 for the first.
    int PTID = 0;
    TaskGoal Target;
    std::string Prize;

    LANTERN_COLUMNS(TaskID, Type, PTID, Target, Prize)
};

struct QuestRow {
    int Index = 0;
    int NeedTime = 0;
    Amounts Result;

    LANTERN_COLUMNS(Index, NeedTime, Result)
};

struct QuestRefreshRow {
    /// 0 for the daily list, 1 for the alliance's.
    int Index = 0;
    Amounts Cond;
    int NeedTime = 0;
    int BaseCount = 0;

    LANTERN_COLUMNS(Index, Cond, NeedTime, BaseCount)
};

struct SoloEventRow {
    int TaskID = 0;
    TaskGoal Target;
    std::string Prize;

    LANTERN_COLUMNS(TaskID, Target, Prize)
};

/// A task's position in an order, and where its go-to button leads: to the highest building of a type below
/// `Lv`, or else to an empty plot.
struct TaskIndexRow {
    int Index = 0;
    int TaskID = 0;
    int BuildID = 0;
    int Lv = 0;

    LANTERN_COLUMNS(Index, TaskID, BuildID, Lv)
};

struct BattleTaskRow {
    int Index = 0;
    int TaskID = 0;
    /// The name of a picture, without its ending.
    std::string BuildID;

    LANTERN_COLUMNS(Index, TaskID, BuildID)
};

}  // namespace lantern
