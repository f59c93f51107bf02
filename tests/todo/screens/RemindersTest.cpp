/*
 * Runs the to-do reminders against a sandbox game entered at an established stage, and checks
 * which categories are offered, how the open list follows the queues and when a popup may appear.
 * The fixture enters the game before each test body. A test then changes a queue, the trap count,
 * the guide step or a switch in the shared managers, and asks for the reminders or a screen again.
 * Event recorders are attached before the action they watch, because the expected lists hold what
 * happens from then on.
 */
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/views/WindowView/WindowEvents.h"
#include "tests/support/PretendedJobs.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using enum todoCate;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int FirstTrap = 86000;

class RemindersTest : public SandboxScreenTest {
protected:
    RemindersTest() { enterGame(sandbox::Start::Established); }

    static ToDoMgr& reminders() { return sharedMgr<ToDoMgr>(); }
};

TEST_F(RemindersTest, ABusyQueueSilencesItsOwnReminderOnly) {
    // Nothing has called refreshToDoList yet, so the can-do list is still empty and a random pick
    // must give nullopt rather than fail.
    EXPECT_EQ(ToDoMgr::getRandomTodo(reminders().getCanDoList()), std::nullopt);
    const std::pair<QueueType, todoCate> cases[] = {
        {QueueType::BuildingProQue, build}, {QueueType::TechProQue, tech}, {QueueType::ArmyProQue, barrack},
        {QueueType::TrapProQue, defence},   {QueueType::MarchQue, march},  {QueueType::CureProQue, hospital}};
    // Declared outside the loop so that earlier jobs keep running. The ASSERT of each later round
    // thereby proves that the queues already busy did not silence the next category.
    PretendedJobs jobs;
    for (const auto& [queueType, cate] : cases) {
        ASSERT_THAT(reminders().refreshToDoList(), Contains(cate));
        jobs.start(queueType, 600);
        EXPECT_THAT(reminders().refreshToDoList(), Not(Contains(cate)));
    }
}

TEST_F(RemindersTest, AWallWithNoRoomLeftForTrapsAsksForNone) {
    const Amount room = sharedMgr<CityMgr>().GetCurrentCityItem()->GetMarchSize(Build_Cate::Build_Wall);
    const Amount held = sharedMgr<BarracksMgr>().GetIdleTroopTotalCount(objectCateID::TRAP_ARMY);
    // The first gift below is room - held, so a wall that started full would make it zero or
    // negative and the test would prove nothing.
    ASSERT_LT(held, room);
    ASSERT_THAT(reminders().refreshToDoList(), Contains(defence));

    // Full to the brim, and then beyond it, as traps given by a reward may leave it.
    for (const Amount more : {room - held, Amount{10}}) {
        SCOPED_TRACE(more);
        ASSERT_TRUE(server->give(FirstTrap, more));
        settle();
        EXPECT_THAT(reminders().refreshToDoList(), Not(Contains(defence)));
    }
}

TEST_F(RemindersTest, TheOpenListFollowsTheQueuesAndEachChangeIsAnnouncedOnce) {
    currentScene().addChild(makeWidget(ToDoButtonRoute{}), -1).setPosition({320, 480});
    tap("btn_todo");
    EXPECT_TRUE(shows("@todo_tech_title"));

    // Recording starts after the screen is open, so that the two entries expected below come from
    // the job's start and end.
    const auto& changes = record<ViewEventEnum::event_todo_status_change>(gViewEvent());
    PretendedJobs jobs;
    const TimeInfo research = jobs.start(QueueType::TechProQue, 600);
    EXPECT_FALSE(shows("@todo_tech_title"));
    jobs.end(research);
    EXPECT_TRUE(shows("@todo_tech_title"));
    // The flag is false when the reminder goes and true when it returns. An extra announcement, or
    // one for another category, would break the exact match.
    EXPECT_THAT(changes, ElementsAre(FieldsAre(tech, false), FieldsAre(tech, true)));
}

TEST_F(RemindersTest, OneReminderPopsAtATimeAndNoneInAGuide) {
    const auto& told = record<ViewEventEnum::event_limit_challenge_stop_chat>(gViewEvent());
    reminders().refreshToDoList();
    sharedMgr<GuideMgr>().setRunningStep(GuideStep{guideID::op_Gather});
    EXPECT_FALSE(openScreen(ToDoPopRoute{}));
    sharedMgr<GuideMgr>().setRunningStep(std::nullopt);

    EXPECT_TRUE(openScreen(ToDoPopRoute{}));
    // A popup is still up, so a second one is refused, whether it is a reminder again or the
    // revenge popup on the next line.
    EXPECT_FALSE(openScreen(ToDoPopRoute{}));
    EXPECT_FALSE(openScreen(RevengePopRoute{RevengeCate::pvplost}));
    tapAt({320, 800});
    // One pair for the single popup that opened and was tapped away: false on opening, true on
    // closing. The refused attempts, including the one during the guide step, leave no entry.
    EXPECT_THAT(told, ElementsAre(FieldsAre(false, ""), FieldsAre(true, "")));
    EXPECT_TRUE(openScreen(ToDoPopRoute{}));
}

TEST_F(RemindersTest, TheGoblinKeepsOffOpenScreensAndMindsTheSwitch) {
    currentScene().addChild(makeWidget(ToDoButtonRoute{}), -1);
    sharedMgr<BuffMgr>().dispatch(RevengeShopEvent{objectCateID::PVPLOST_SHOP_ITEM, RevengeCate::pvplost});
    // Gives the popup time to finish appearing before its labels and picture are examined.
    play(0.6);
    EXPECT_TRUE(shows("@todo_pvplost_title"));
    EXPECT_THAT(untidyLabels(), IsEmpty());
    shot("todo_goblin");
    tapAt({320, 800});

    openScreen(ToDoRoute{});
    // Without overScreens the popup stays away while the to-do screen is open.
    EXPECT_FALSE(openScreen(RevengePopRoute{RevengeCate::hero_death}));
    reminders().tipTag = false;
    // overScreens is set here so that the open screen is no longer a reason to refuse, which
    // leaves tipTag as the cause. The same route succeeds once tipTag is true again.
    EXPECT_FALSE(openScreen(RevengePopRoute{.cate = RevengeCate::hero_death, .overScreens = true}));
    reminders().tipTag = true;
    EXPECT_TRUE(openScreen(RevengePopRoute{.cate = RevengeCate::hero_death, .overScreens = true}));
}

TEST_F(RemindersTest, WithoutARecommendedTaskTheBuildersReminderLeadsToTheCity) {
    // Refreshing the task manager leaves it without a recommended task, which the next line
    // confirms, because the tap takes its fallback path only then.
    sharedMgr<TaskMgr>().Refresh();
    ASSERT_FALSE(TaskLogic::GetRecommendTask());
    openScreen(ToDoRoute{});
    tap("@todo_build_title");
    // Depth 0 means that the to-do screen itself has closed too, leaving the player in the city.
    EXPECT_EQ(navigation().depth(), 0);
}

}  // namespace
}  // namespace lantern
