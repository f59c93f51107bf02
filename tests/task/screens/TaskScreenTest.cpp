/*
 * Shows the task screens on their own: server messages are written out as text and handed to the
 * client, and the tests check what is then visible, enabled, written or sent. No server answers
 * here, so a request made by a tap stays open until the test supplies the reply or plays long
 * enough for the wait to end. Messages that set the stage come before the screen is opened, and
 * later ones test that an open screen follows them. play() gives the screens time to react, so it
 * comes before most expectations.
 */
#include <fmt/core.h>

#include "app/config/task/TaskLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/task/MainTaskController.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/view/input.h"
#include "app/views/guide/GuidePointer.h"
#include "app/views/task/EmpireRecommendTaskCell.h"
#include "app/views/task/LimitedChallengeButton.h"
#include "app/views/task/LimitedChallengeChatTip.h"
#include "app/views/task/MainTaskBodyCell.h"
#include "app/views/task/TaskViewEvents.h"
#include "app/views/task/openChallenge.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scene.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Quest.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;

class TaskScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Called for its effect alone: the manager has to exist before the tests deliver messages
        // meant for it.
        sharedMgr<TaskMgr>();
        // The daily quests' tutorial would speak over the task screen.
        sharedMgr<GuideMgr>();
        receive(guideNotice(guideID::op_FinishDailyQuest));
    }

    /// The first `count` construction tasks of the table, the first of them finished.
    void offerConstruction(std::size_t count) {
        std::string list;
        for (const auto& [taskID, task] : lookup<TaskLT>().Task()) {
            if (task->Type != EmpireTaskKinds::construction || count == 0) continue;
            // An empty text means that no task has been written yet, so only the first gets status
            // 1, finished. The rest get 0, pending.
            const int status = list.empty() ? 1 : 0;
            list += fmt::format("taskGroup {{ TaskID: {} status: {} targetGroup {{ targetNum: 1 }} }} ",
                                taskID, status);
            --count;
        }
        // Sends the whole list as one message. If the table has fewer construction tasks than
        // asked for, the list is just shorter.
        receiveText(STC_TASK_GET_TASK_LIST_BACK, list);
    }

    // Counts only the body rows; the section heads are rows of another type. A finished task
    // counts twice, as it has a row in two sections.
    static std::size_t shownEntries() {
        return currentScene().find<UIListView>("list_tasks")->rows<MainTaskBodyCell>().size();
    }

    static bool isEnabled(const std::string& name) {
        return currentScene().find<UIButton>(name)->isButtonEnabled();
    }
};

TEST_F(TaskScreenTest, TheEmpireListShowsTheFinishedThenAPageOfTenUnderTheirHeads) {
    using Case = std::pair<std::size_t, std::size_t>;
    // Each case is the number offered and the rows expected. 4 tasks give 1 finished row and 4 of
    // their kind, 5 in all. 30 tasks give 1 finished row and a first page of 10, so 11.
    for (const auto& [offered, entries] : {Case{4, 5}, Case{30, 11}}) {
        offerConstruction(offered);
        openScreen(MainTaskRoute{});
        play(0.3);
        // The finished task stands in its own section as well as in its kind's.
        EXPECT_EQ(shownEntries(), entries) << offered;
        // One head for the finished section and one for construction.
        EXPECT_EQ(currentScene().find<UIListView>("list_tasks")->rows<MainTaskHeadCell>().size(), 2U);
        EXPECT_TRUE(shows("btn_obj_finish"));
        // The screen is closed so that the next case opens a new one, built from its own list.
        navigation().popViewControllerAnimated();
        play(0.3);
    }
}

/// A page more is pulled in past the end of the list; the progress of a task meanwhile keeps the pages and
/// the place.
TEST_F(TaskScreenTest, TheEmpireListKeepsItsPagesAndPlaceWhenATaskMovesOn) {
    offerConstruction(30);
    openScreen(MainTaskRoute{});
    play(0.3);
    auto* tasks = currentScene().find<UIListView>("list_tasks");
    // The pull has to begin at the end of the list. From there the finger drags 300 up in six
    // steps, past the last row, which asks for the next page.
    tasks->scrollToItem(*tasks->getItems().back());
    play(0.3);
    const Vec2 from = tasks->screenBox().center();
    engine().input().touchDown(from);
    for (int step = 1; step <= 6; ++step)
        engine().input().touchMove(from + Vec2{0, 50.0 * step});
    engine().input().touchUp(from + Vec2{0, 300});
    play(1);
    // Two pages of 10 and the finished row make 21.
    ASSERT_EQ(shownEntries(), 21U);
    const double offset = tasks->scrollOffset();
    ASSERT_GT(offset, 0);

    // Index 15 lies beyond the first ten, so the task that moves on is one from the page just
    // pulled in.
    const int moved = sharedMgr<TaskMgr>().GetTaskList(objectCateID::EMPIRE_TASK)->TaskList.at(15).ObjectID;
    receiveText(STC_SYN_CLIENT_TASK_PROCESS, fmt::format("taskGroup {{ TaskID: {} status: 1 }}", moved));
    play(0.3);
    // The task now has a row in the finished section too, and both pages stay open: 2 + 20 = 22.
    // Falling back to one page would give 12.
    EXPECT_EQ(shownEntries(), 22U) << "the finished section gains it";
    EXPECT_DOUBLE_EQ(tasks->scrollOffset(), offset);
}

TEST_F(TaskScreenTest, AQuestButtonComesBackWhenTheBlockerEndsUnanswered) {
    receiveText(STC_GET_QUESTLIST_BACK,
                "cate: 2611 questList { questID { ObjectID: 65000 PrivateID: 1 } state: 1 } "
                "refreshTime { remaining: 600 }");
    openScreen(QuestListRoute{objectCateID::DAILY_TASK});
    play(0.3);
    tap("btn_action");
    play(0.3);
    // The button is locked while its request is open, so a second tap cannot send the same start
    // again.
    EXPECT_FALSE(isEnabled("btn_action"));
    EXPECT_EQ(sent(CTS_START_DAILY_QUEST).size(), 1U);

    // No reply is ever delivered. 16 seconds outlast the blocker, and its end alone must free the
    // button.
    play(16);
    EXPECT_TRUE(isEnabled("btn_action"));
}

/// The advisor's lesson on the daily quests: begin one. A player who has is not led to the category again.
TEST_F(TaskScreenTest, TheDailyLessonLeavesAPlayerWhoseDailyQuestIsUnderWay) {
    // Takes back what SetUp reported: with false the lesson counts as not finished, so the advisor
    // speaks here.
    receive(guideNotice(guideID::op_FinishDailyQuest, false));
    openScreen(TaskViewRoute{});
    play(0.6);
    EXPECT_TRUE(shows("DialogueLayer"));
    tap("lab_dialogue");
    EXPECT_TRUE(shows("task_cell_2611/img_finger"));

    // State 2 with a running timeInfo is a quest under way, which is what the lesson asks for. The
    // finger must go even though the player did not follow it.
    receiveText(STC_GET_QUESTLIST_BACK,
                "cate: 2611 questList { questID { ObjectID: 65000 PrivateID: 1 } state: 2 } "
                "timeInfo { interval: 600 remaining: 500 }");
    play(0.3);
    EXPECT_FALSE(shows("task_cell_2611/img_finger"));
    // Leaving and opening the hub again checks that the lesson does not start over from its first
    // dialogue.
    navigation().popToRootViewControllerAnimated();
    play(0.6);
    openScreen(TaskViewRoute{});
    play(0.6);
    EXPECT_FALSE(shows("DialogueLayer"));
    EXPECT_FALSE(shows("task_cell_2611/img_finger"));
}

TEST_F(TaskScreenTest, TheHubsClaimComesBackWhenRefusedOrUnanswered) {
    constexpr int BuildFarm = 60314;
    receiveText(
        STC_TASK_GET_TASK_LIST_BACK,
        fmt::format("taskGroup {{ TaskID: {} status: 1 targetGroup {{ targetNum: 1 }} }}", BuildFarm));
    openScreen(TaskViewRoute{});
    play(0.3);
    // The finished task offers its claim in the go button's place.
    EXPECT_FALSE(shows("button_goto"));
    tap("button_complete");
    EXPECT_FALSE(isEnabled("button_complete"));
    // A reply with an error: the task stays unclaimed, so the button must be usable again.
    receiveText(STC_TASK_CLAIM_PRIZE_BACK, fmt::format("error: 2751 taskid: {}", BuildFarm));
    play(0.3);
    EXPECT_TRUE(isEnabled("button_complete"));
    // The refusal's tip goes first.
    pressBack();
    play(0.3);

    tap("button_complete");
    // This time nothing answers the claim, and the button has to come back when the wait runs out.
    play(16);
    EXPECT_TRUE(isEnabled("button_complete"));
    // One request for each of the two taps; neither the refusal nor the timeout sends the claim
    // again by itself.
    EXPECT_EQ(sent(CTS_TASK_CLAIM_PRIZE).size(), 2U);
}

TEST_F(TaskScreenTest, LeavingTheAllianceClosesItsQuestsEvenUnderAnotherScreen) {
    using Case = std::pair<int, std::size_t>;
    // The second number is how many screens the event must close: none for the daily quests, one
    // for those of the alliance.
    for (const auto& [cateid, closed] :
         {Case{objectCateID::DAILY_TASK, 0}, Case{objectCateID::ALLIANCE_TASK, 1}}) {
        openScreen(TaskViewRoute{});
        openScreen(QuestListRoute{cateid});
        // Opened on top, so that the quest list lies in the middle of the stack and closing it
        // cannot be a plain pop of the top screen.
        openScreen(MainTaskRoute{});
        play(0.3);
        const std::size_t depth = navigation().depth();
        gViewEvent().dispatch(ViewEventEnum::event_beremove_alliance{});
        play(0.3);
        EXPECT_EQ(navigation().depth(), depth - closed) << cateid;
        // What lay on it stays.
        EXPECT_NE(dynamic_cast<MainTaskController*>(navigation().topViewController()), nullptr) << cateid;
        navigation().popToRootViewControllerAnimated();
        play(0.3);
    }
}

TEST_F(TaskScreenTest, EachChallengeRecordSetsTheButtonsByItsPhase) {
    const std::string tasks = "taskList { TaskID: 4500 targetGroup { targetNum: 1 } }";
    // Remaining time without isFinish is the running phase: the player can go to the goal and sees
    // the time left.
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK,
                "id: 6000 timeInfo { interval: 900 remaining: 100 } " + tasks);
    openLimitedChallenge();
    play(0.3);
    EXPECT_FALSE(shows("btn_start"));
    EXPECT_TRUE(shows("btn_goto"));
    EXPECT_TRUE(shows("lab_remaining_time"));

    // The record arrives while the window is open. Left out, remaining reads as 0, which means not
    // begun, so the start button replaces the countdown.
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK, "id: 6000 timeInfo { interval: 900 } " + tasks);
    play(0.3);
    EXPECT_TRUE(shows("btn_start"));
    EXPECT_FALSE(shows("lab_remaining_time"));

    // The finish outranks the clock: 50 seconds are left, yet the window offers the claim and
    // hides the time.
    receiveText(
        STC_REQUEST_LIMIT_CHALLENGE_BACK,
        "id: 6000 isFinish: true timeInfo { interval: 900 remaining: 50 } reward { key: 342 value: 300 } " +
            tasks);
    play(0.3);
    EXPECT_TRUE(shows("btn_claim"));
    EXPECT_FALSE(shows("btn_start"));
    EXPECT_FALSE(shows("lab_remaining_time"));
}

/// The player's portrait stands in the header above the challenge's window, and the bottom bar below it.
TEST_F(TaskScreenTest, TheChallengesWindowKeepsTapsFromTheScreenBeneath) {
    // Added before the window opens, so it lies beneath it and would count any tap that gets
    // through.
    auto& portrait = currentScene().add<Node>();
    portrait.setSize({100, 100});
    portrait.setPosition({0, screenSize().height - 100});
    int taps = 0;
    addWidgetTouchEventListener(portrait, [&taps] { ++taps; });
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK, "id: 6000 timeInfo { interval: 900 }");
    openLimitedChallenge();
    play(0.3);

    // The same node is moved to the bottom left corner and then back to the top, so one counter
    // covers both the places outside the window.
    portrait.setPosition({0, 0});
    tapAt({50, 50});
    portrait.setPosition({0, screenSize().height - 100});
    tapAt({50, screenSize().height - 50});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(shows("limited_challenge"));
}

TEST_F(TaskScreenTest, TheNextChallengeShowsNoTimeLeftFromTheOneBefore) {
    currentScene().add<LimitedChallengeButton>();
    const std::string tasks = "taskList { TaskID: 4500 targetGroup { targetNum: 1 targetFinishNum: 1 } }";
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK,
                "id: 6000 isFinish: true timeInfo { interval: 900 remaining: 50 } " + tasks);
    // After one and a half seconds the countdown has ticked once, from 50 to 49.
    play(1.5);
    EXPECT_EQ(textOf("lab_online_time"), "00:00:49");

    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK, "id: 6001 timeInfo { interval: 900 } " + tasks);
    // Long enough for another tick, so a countdown left over from the challenge before would write
    // its time into the label again.
    play(1.5);
    EXPECT_EQ(textOf("lab_online_time"), "");
}

/// The herald speaks beside the chest, where the guide may point at a plot: he waits for his next turn.
TEST_F(TaskScreenTest, TheHeraldsBubbleLeavesWhatTheGuidePointsAtInSight) {
    currentScene().add<LimitedChallengeChatTip>();
    auto& plot = currentScene().add<Node>();
    plot.setSize({145, 145});
    // The pointer marks the plot as the thing the guide points at. Being its child, it goes when
    // the plot is removed.
    plot.addChild(make<GuidePointer>()).setPosition(plot.size().center());
    plot.align(anchor::center, {320, 420});
    receiveText(STC_REQUEST_LIMIT_CHALLENGE_BACK,
                "id: 6000 timeInfo { interval: 900 } taskList { TaskID: 4500 targetGroup { targetNum: 1 } }");
    play(1.5);
    EXPECT_FALSE(shows("limited_challenge_tip/panel_chat"));
    EXPECT_THAT(untidyLabels(), IsEmpty());

    plot.removeSelf();
    // Looks every half second and stops at the first sight of the bubble, because the time of his
    // next turn is not fixed here and a single look at the end could miss it.
    const auto speaksWithin = [this](double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            play(0.5);
            if (shows("limited_challenge_tip/panel_chat")) return true;
        }
        return false;
    };
    EXPECT_TRUE(speaksWithin(30));
    play(1);
    shot("herald");
}

TEST_F(TaskScreenTest, TheStripFollowsThePendingTaskAndEachChangeThrowsFreshSparks) {
    constexpr int BuildQuarry = 60356;
    const Node& strip = currentScene().add<EmpireRecommendTaskCell>();
    // Counts the strip's own children by name, so sparks from an earlier change that are still
    // there would be counted too.
    const auto sparks = [&strip] {
        return std::ranges::count(strip.children(), "task_sparks",
                                  [](const NodePtr& child) { return child->name(); });
    };
    play(0.1);
    EXPECT_FALSE(shows("empire_recommend_task/lab_desc"));

    // No status is given, so it reads as 0, pending, and the strip has something to lead to.
    receiveText(STC_TASK_GET_TASK_LIST_BACK, fmt::format("taskGroup {{ TaskID: {} }}", BuildQuarry));
    play(0.1);
    EXPECT_TRUE(shows("empire_recommend_task/lab_desc"));
    EXPECT_EQ(sparks(), 1);

    // Once it can be claimed there is nothing left to lead to.
    receiveText(STC_TASK_GET_TASK_LIST_BACK,
                fmt::format("taskGroup {{ TaskID: {} status: 1 }}", BuildQuarry));
    play(0.1);
    EXPECT_FALSE(shows("empire_recommend_task/lab_desc"));
    // Still one after a second change: sparks do not pile up on the strip.
    EXPECT_EQ(sparks(), 1);
}

TEST_F(TaskScreenTest, AfterTheFirstChallengeTheStripLightsUpAndItsFirstTapIsReported) {
    constexpr int BuildQuarry = 60356;
    receiveText(STC_TASK_GET_TASK_LIST_BACK, fmt::format("taskGroup {{ TaskID: {} }}", BuildQuarry));
    currentScene().add<EmpireRecommendTaskCell>();
    play(0.1);
    tap("empire_recommend_task/lab_desc");
    play(0.5);
    // The strip is not lit yet, so this tap must not be recorded. The default "no" also stands for
    // a setting never written.
    EXPECT_EQ(runtime().settings.getString("GuideQuest", "no"), "no");

    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_fire{});
    play(0.1);
    EXPECT_TRUE(shows("empire_recommend_task/task_highlight"));
    // The first tap on the lit strip does both: it puts the highlight out and stores "yes".
    tap("empire_recommend_task/lab_desc");
    play(0.5);
    EXPECT_FALSE(shows("empire_recommend_task/task_highlight"));
    EXPECT_EQ(runtime().settings.getString("GuideQuest", "no"), "yes");
}

}  // namespace
}  // namespace lantern
