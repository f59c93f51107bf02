/*
 * Puts progress bars, timed bars and queue rows on a scene, changes what they show and measures
 * the result. The timed widgets hold a shared TimeInfo record, so a test alters the record and
 * then lets play run the scene on until the widget has read it again. Results are taken as screen
 * boxes, label texts, recorded events and commands sent to the server. Boxes are compared on the
 * screen, so the checks hold for mirrored layouts too.
 */
#include "app/logic/vip/VipLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/views/LoadingBar/LoadingBarWithTip.h"
#include "app/views/LoadingBar/TimeLBMainWidget.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

// Builds the records and widgets for the tests. Widgets belong to the current scene, so a returned
// reference is good only while its widget stands there.
class BarsTest : public ScreenTest {
protected:
    // The id 7 is what the cancelling test expects to find in the sent command. The record is
    // returned as a shared handle, so changes made later reach the bar that was given it.
    static TimeInfo job(Amount remaining, Amount interval, QueueType type = QueueType::TechProQue) {
        TimeInfo time = makeTimeInfo({});
        time->set_timeid(7);
        time->set_queuecate(int(type));
        time->set_remaining(remaining);
        time->set_interval(interval);
        return time;
    }

    // Bar can't be deduced from its nested Options type, so callers name it, and may then pass the
    // options as a braced list.
    template <class Bar>
    static Bar& showBar(const typename Bar::Options& options) {
        return currentScene().add<Bar>(options);
    }

    // The callback only counts, so a test can tell a request for speed-up from one for help.
    TimeLBMainWidget& showRow(const TimeInfo& time) {
        QueueEntry entry;
        entry.timeInfo = time;
        return currentScene().add<TimeLBMainWidget>(entry,
                                                    [this](UIPushButton&, const QueueEntry&) { ++speedUps; });
    }

    // All of the time is left, so the fill is empty and the light stands at the start of the
    // track. The empty callback will do because these rows are not tapped.
    TimeLBMainWidget& showMarch(std::vector<std::string> tips) {
        QueueEntry entry;
        entry.timeInfo = job(30, 30, QueueType::MarchQue);
        entry.Desc = std::move(tips);
        return currentScene().add<TimeLBMainWidget>(entry, TimeLBMainWidget::SpeedUpCallback{});
    }

    int speedUps = 0;
};

TEST_F(BarsTest, TheLightFollowsTheFillAtAnySize) {
    auto& bar = showBar<LoadingBarBase>({.size = Size(200, 40)});
    EXPECT_EQ(bar.widget("img_progressbar_bk").screenBox(), Rect(0, 0, 200, 40));
    const Rect fill = bar.widget("progressbar").screenBox();
    constexpr double whenEmpty = 10;
    // A share above 100 is cut to 100, while a negative one loses its sign: -30 shows 30.
    for (const auto& [given, shown] : {std::pair{150, 100}, {-30, 30}, {0, 0}}) {
        bar.setLBPercent(given);
        EXPECT_EQ(bar.percent(), shown);
        // At 30 the light's centre is three tenths along the fill. At 0 it stands 10 in from the
        // edge instead of on it.
        EXPECT_NEAR(bar.widget("img_progress_light").screenBox().center().x,
                    fill.x + (shown == 0 ? whenEmpty : fill.width * shown / 100), 0.01);
    }
}

/// Each stands whole for most of its turn, so that it is read over the fill, and not only as it fades.
TEST_F(BarsTest, TipsTakeTurns) {
    auto& bar = showBar<LoadingBarWithTip>({.tip = std::vector<std::string>{"a", "b", "c"}});
    bar.runTipAction();
    // Starts the readings one second into a turn, clear of the change. The 16 steps of 0.25 then
    // make 4 seconds, one whole turn, and the closing "a" shows that the tips start over.
    play(1);
    for (const auto* tip : {"a", "b", "c", "a"}) {
        EXPECT_EQ(textOf("lab_tip"), tip);
        int whole = 0;
        for (int moment = 0; moment < 16; ++moment) {
            play(0.25);
            if (bar.label("lab_tip").opacity() == 255) ++whole;
        }
        // Twelve of the 16 samples mean that a tip is fully opaque for about three of its four
        // seconds.
        EXPECT_GE(whole, 12) << tip;
    }
}

TEST_F(BarsTest, AQueueRowsTipStartsBeyondTheLightAndIsCutOnlyWhereItDoesNotFit) {
    const std::string place = "To K: 1 X: 107 Y: 106";
    auto& row = showMarch({"Marching", place, place + " beyond the river and the hills"});
    play(1);
    EXPECT_EQ(textOf("lab_tip"), "Marching");
    EXPECT_GE(row.label("lab_tip").screenBox().x, row.widget("img_progress_light").screenBox().right());
    // One turn lasts 4 seconds, so this moves to the same moment of the next tip.
    play(4);
    EXPECT_EQ(textOf("lab_tip"), place);
    play(4);
    // The third tip begins with the second, which fits whole. It must keep at least that much
    // before the cut.
    EXPECT_THAT(textOf("lab_tip"), testing::StartsWith(place));
    EXPECT_THAT(textOf("lab_tip"), testing::EndsWith(" ..."));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(BarsTest, TheLightKeepsOutFromUnderTheWords) {
    auto& gifts = showBar<LoadingBarWithTip>({.size = Size(584, 40), .tip = "Level 2: 2 gifts"});
    const Node& light = gifts.widget("img_progress_light");
    // The sparks may be absent, so they are looked up as a pointer and checked only when found.
    const auto* sparks = gifts.widget("panel_progressbar").find<Node>("light_effect");
    // The figures stand at the left end, the tip at the right; an empty bar's light stands before both.
    for (const auto& [percent, shows] : {std::pair{50, true}, {90, false}, {20, false}, {0, true}}) {
        gifts.refreshView(percent, "4,000/5,000");
        play(0.1);
        EXPECT_EQ(light.isShown(), shows) << percent;
        if (sparks && !shows) {
            EXPECT_FALSE(sparks->isVisible()) << percent;
        }
    }
    // Relies on the loop ending at 0. The label's box may be wider than its words, so the left
    // edge of the text itself is added to that of the box.
    EXPECT_GT(gifts.label("lab_countdown").textBounds().x + gifts.label("lab_countdown").screenBox().x,
              gifts.widget("img_progress_light").screenBox().right());
}

/// The filled part of a bar's track, on the screen.
Rect filledPart(LoadingBarBase& bar) {
    // The filled part lies two levels below the progressbar widget, as first child of its first
    // child. Both must exist, since front on an empty list is undefined.
    const Node& window = *bar.widget("progressbar").children().front();
    return window.children().front()->screenBox();
}

TEST_F(BarsTest, InArabicABarFillsFromTheRightAndItsTipComesFirstBeyondTheLight) {
    // The language must be set before the widgets are built, as they are laid out for it.
    startGame(net, Language::Arabic);
    auto& row = showMarch({"مسيرة"});
    auto& gifts =
        showBar<LoadingBarWithTip>({.text = "3,000/5,000", .size = Size(584, 40), .tip = "المستوى 2"});
    play(1);
    EXPECT_GT(row.widget("img_icon").screenBox().x, row.widget("panel_progressbar").screenBox().right());
    for (LoadingBarBase* bar : std::initializer_list<LoadingBarBase*>{&row, &gifts}) {
        const Rect track = bar->widget("panel_progressbar").screenBox();
        const Rect tip = bar->label("lab_tip").screenBox();
        EXPECT_GT(tip.x, bar->label("lab_countdown").screenBox().right());
        // The light of the empty bar stands at the right end, and the tip begins beyond it.
        EXPECT_NEAR(tip.right(), track.right() - 32, 1);
        EXPECT_LE(tip.right(), bar->widget("img_progress_light").screenBox().x);

        // At a quarter, the filled part keeps its right edge on the fill's right edge, and the
        // light stands a quarter of the width to the left of it.
        bar->setLBPercent(25);
        const Rect fill = bar->widget("progressbar").screenBox();
        EXPECT_NEAR(filledPart(*bar).right(), fill.right(), 0.01);
        EXPECT_NEAR(filledPart(*bar).width, fill.width / 4, 0.01);
        EXPECT_NEAR(bar->widget("img_progress_light").screenBox().center().x, fill.right() - fill.width / 4,
                    0.01);
    }
}

TEST_F(BarsTest, ShowsTheElapsedShareOfARecord) {
    // The share is (interval - remaining) / interval: 150 left of 600 gives 75. An interval of 0
    // counts as done instead of dividing by zero, and more time left than the interval gives 0,
    // not a negative share.
    const std::tuple<Amount, Amount, double> cases[] = {
        {150, 600, 75}, {71, 100, 29}, {0, 60, 100}, {5, 0, 100}, {90, 60, 0}};
    for (const auto& [remaining, interval, percent] : cases)
        EXPECT_EQ(showBar<TimeLoadingBarBase>({.timeInfo = job(remaining, interval)}).percent(), percent);
}

TEST_F(BarsTest, ReadsTheSharedRecordAndFinishesOnce) {
    const TimeInfo time = job(600, 600);
    auto& bar = showBar<TimeLoadingBarBase>({.timeInfo = time});
    int finishes = 0;
    bar.addLBFinishEventListener([&] { ++finishes; });
    // Changes the record behind the bar's back. After a little over a second the bar must show 150
    // seconds as 00:02:30.
    time->set_remaining(150);
    play(1.1);
    EXPECT_EQ(textOf("lab_countdown"), "00:02:30");
    EXPECT_EQ(finishes, 0);

    time->set_remaining(0);
    // Runs well past the end, so that a finish told again at a later update would be counted.
    play(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(textOf("lab_countdown"), "00:00:00") << "an ended job reads as ended, not a second short";
    EXPECT_EQ(bar.percent(), 100);
}

TEST_F(BarsTest, CancelsOnlyWhenConfirmedEvenIfTheBarHasGone) {
    auto& bar = showBar<TimeLBSpeedUpAndCancelView>({.timeInfo = job(60, 60)});
    // Both ways of refusing close the question, so it has to be opened anew each time.
    for (const auto* refusal : {"btn_right", "btn_top_close"}) {
        tap("btn_cancel");
        tap(refusal);
    }
    EXPECT_THAT(sent(CTS_TIME_CANCEL), testing::IsEmpty());

    tap("btn_cancel");
    // The bar goes while its question is still open, so the answer must not need the bar: the
    // command still has to carry the job's id.
    bar.removeSelf();
    play(0.2);
    tap("btn_left");
    // Stops the test if nothing was sent, because the next line reads the first entry.
    ASSERT_EQ(sent(CTS_TIME_CANCEL).size(), 1U);
    EXPECT_EQ(sent(CTS_TIME_CANCEL)[0].timeid(), 7);
    EXPECT_FALSE(global().btnStatus);
}

TEST_F(BarsTest, TheQueueRowOffersHelpWhileItMayBeAsked) {
    showRow(job(600, 600));
    tap("btn_state");
    EXPECT_EQ(speedUps, 1);

    // Until now no help could be asked for and the tap went to the speed-up callback. With the
    // check answering yes, the same button sends a request instead, and the count stays at 1.
    sharedMgr<TimeQueueMgr>().setHelpCheck([](int) { return true; });
    play(1.1);
    EXPECT_EQ(textOf("btn_state"), "Help");
    tap("btn_state");
    EXPECT_EQ(sent(CTS_GET_ALLIANCE_REQUEST_HELP).size(), 1U);
    EXPECT_EQ(speedUps, 1);
}

TEST_F(BarsTest, ABuildingRowThatBecomesFreeAsksToBeRebuilt) {
    // The recording starts before the row exists and is held by reference, so it goes on growing
    // as events come.
    const auto& freed = record<ViewEventEnum::event_free>(gViewEvent());
    const TimeInfo time = job(9000, 9000, QueueType::BuildingProQue);
    auto& row = showRow(time);
    // Sets the time left to exactly the free limit, which must already count as free.
    time->set_remaining(VipLogic::GetBuildingSpeedUpTime());
    play(1.1);
    // The old row tells of the change but keeps its "Speed up" button. Only a row built anew from
    // the record says "Free", and it must not raise the event again, or rebuilding would never
    // end.
    EXPECT_EQ(freed.size(), 1U);
    EXPECT_EQ(textOf("btn_state"), "Speed up");

    row.removeSelf();
    showRow(time);
    play(2);
    EXPECT_EQ(textOf("btn_state"), "Free");
    EXPECT_EQ(freed.size(), 1U);
}

}  // namespace

}  // namespace lantern
