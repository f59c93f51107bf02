/*
 * Checks the shipped task tables as data, without a server or a screen. Known rows are compared
 * with fixed values, prize texts are parsed and their goods looked up, and the recommended tasks
 * are walked in order while the levels reached are kept, so that a goal whose needs are not yet
 * met shows up.
 */
#include "app/config/ItemLibClassify.h"
#include "app/config/buildingdata/BuildLT.h"
#include "app/config/general/DescriptionLT.h"
#include "app/config/research/TechnologyLT.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/Build_Cate.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using testing::FieldsAre;

class TaskTablesTest : public ShippedTables {
protected:
    /// The levels of buildings and researches that a level of either asks for.
    Amounts levelsNeeded(int objectID, int level) const {
        using objectCateID::BUILDING;
        // A building's condition can also name things of other categories, so those are dropped; a
        // research's condition is returned whole. An id or level without a condition makes value()
        // throw, which fails the test.
        const int category = ItemLibClassify::GetCateIDOID(objectID);
        if (category != BUILDING)
            return tables.get<TechnologyLT>().GetUnlockCond(category, objectID, level).value();
        Amounts needs = tables.get<BuildLT>().GetBuildCond(objectID, level).value();
        std::erase_if(needs,
                      [](const auto& need) { return ItemLibClassify::GetCateIDOID(need.first) != BUILDING; });
        return needs;
    }

    const TaskLT& tasks = tables.get<TaskLT>();
};

TEST_F(TaskTablesTest, TheKnownRowsReadAsTheServerHasThem) {
    EXPECT_EQ(tasks.GetTaskReward(60000),
              (Amounts{{90001, 1}, {92000, 1}, {91000, 1}, {93000, 1}, {342, 10}}));
    EXPECT_EQ(tasks.GetQuestReward(67500), (Amounts{{350, 1600}, {362, 2000}, {364, 2000}, {341, 3600}}));
    EXPECT_EQ(tasks.GetQuestNeedTime(69040), 1500);
    // Without a need time the answer is nullopt, not zero.
    EXPECT_EQ(tasks.GetQuestNeedTime(64000), std::nullopt);
    EXPECT_EQ(tasks.GetRefreshCond(objectCateID::ALLIANCE_TASK), (Amounts{{102002, 1}}));
    EXPECT_EQ(tasks.GetSoloEventReward(4007), 10);
    EXPECT_THAT(*tasks.GetTaskIndexByTaskID(60041), FieldsAre(3, 60041, 20002, 1));
    EXPECT_THAT(*tasks.GetTaskIndexByTaskID(60000), FieldsAre(23, 60000, 20000, 2));
    EXPECT_THAT(*tasks.GetLimitedChallengeIndexByTaskID(4507), FieldsAre(8, 4507, 13014, 13014));
    EXPECT_THAT(*tasks.GetBattleTaskByTaskID(60606), FieldsAre(6, 60606, "icon_attack"));
    EXPECT_EQ(tasks.BattleTask().size(), 47U);
}

TEST(TaskPrizeTest, ALaterGroupReplacesAnEarlierOneEvenWithoutACount) {
    // Commas part the groups, and the third field is the count: 1 gets 5 and later 7, while 2 gets
    // 6 and its extra 9 is ignored. The empty group is skipped. The last group has no count, yet
    // still replaces 3's earlier 1, so 3 drops out.
    EXPECT_EQ(TaskLT::ArrToMap("1=0=5,2=0=6=9,1=0=7,,3=0=1,3=0,"), (Amounts{{1, 7}, {2, 6}}));
}

TEST_F(TaskTablesTest, EveryPrizeIsSomethingThatExists) {
    for (const auto& [taskID, task] : tasks.Task())
        for (const auto& [objectID, count] : TaskLT::ArrToMap(task->Prize))
            EXPECT_TRUE(tables.get<DescriptionLT>().contains(objectID) && count > 0) << taskID;
}

TEST_F(TaskTablesTest, ANewcomerWhoFollowsTheRecommendationsIsNeverAskedTheImpossible) {
    using namespace Build_Cate;
    // What stands at the start. A building or research not listed here reads as level 0.
    Amounts reached{{Build_Castle, 1}, {Build_Wall, 1}, {Build_Watchtower, 1}};
    for (const TaskIndexRow* position : tasks.TaskIndex()) {
        const TaskRow& task = *tasks.Task().at(position->TaskID);
        // A PTID of 0 means no predecessor; any other must stand earlier in the order.
        if (task.PTID != 0) {
            const TaskIndexRow* previous = tasks.GetTaskIndexByTaskID(task.PTID);
            EXPECT_TRUE(previous && previous->Index < position->Index) << task.TaskID;
        }
        if (task.Target.kind != TaskClass::EVENT_LEVEL) continue;
        for (const auto& [objectID, level] : levelsNeeded(task.Target.secondID, task.Target.amount))
            EXPECT_GE(reached[objectID], level) << task.TaskID << " needs " << objectID;
        // Raised only after the check, so that a task cannot meet its own needs.
        reached[task.Target.secondID] = task.Target.amount;
    }
    EXPECT_EQ(reached[Build_Castle], 25);
}

}  // namespace
}  // namespace lantern
