/*
 * Announces things through the presenter's setPopInfo and reads back what the scene then shows:
 * the notice layer for messages, the flying reward layer for items gained. The fixture enters an
 * established game and opens the main layer before a test body runs, so mainLayer is set from the
 * start. Notices queue up and last three seconds, so the tests step time with play to land between
 * two turns or just past the last one. The later tests put buttons, texts, timers or a guide's
 * finger where a notice would lie and compare screen rectangles to see that it moved aside.
 */
#include "app/constant/objectCateID.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/models/ViewEvents.h"
#include "app/util/view/scene.h"
#include "app/views/guide/DialogueLayer.h"
#include "app/views/guide/GuidePointer.h"
#include "app/views/main/BottomPopCompleteLayer.h"
#include "app/views/main/BottomPopLayer.h"
#include "app/views/main/Notice.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/widgets.h"
#include "tests/main/screens/MainScreenTest.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum InfoType;

// Ids that go into PopInfo, mostly as itemID. For HeroExp the tome travels in num, since itemID
// already holds the hero.
constexpr int hero = 10000;
constexpr int monster = 30500;
constexpr int skill = 53001;
constexpr int gem = 75000;
constexpr int heroTome = 97008;
constexpr int renameCard = 102005;

class NoticeTest : public MainScreenTest {
protected:
    // The order matters: enterGame leads to gameStarted, which empties the screen registry, and
    // showMainScreen then sends its requests in the running game.
    NoticeTest() {
        enterGame(sandbox::Start::Established);
        showMainScreen();
    }

    static void announce(const std::string& title) {
        presenter().setPopInfo({.type = Favorites, .name = title});
    }

    // Gives an empty string when no notice is on the scene, so comparing with "" checks that none
    // is showing.
    static std::string shownTitle() {
        auto* notice = findOnScene<BottomPopLayer>();
        return notice ? notice->label("lab_title").text() : "";
    }

    /// Where a label's letters are, or else the node's box: what the player must see.
    static Rect seenPartOf(const Node& node) {
        // The text bounds are in the label's own space and are transformed to the screen, so that
        // both branches give rectangles that can be compared with a notice's screenBox.
        const auto* label = dynamic_cast<const Label*>(&node);
        return label ? label->transformToScreen().apply(label->textBounds()) : node.screenBox();
    }

    // Works like shownTitle: an empty string means that no reward is in flight.
    static std::string flyingAmount() {
        auto* reward = findOnScene<BottomPopCompleteLayer>();
        return reward ? reward->label("label_number").text() : "";
    }
};

// The first notice appears at 0 s and the third joins the queue at 1 s, while the first still
// shows.
TEST_F(NoticeTest, NoticesTakeTurnsOfThreeSeconds) {
    announce("first");
    announce("second");
    play(1);
    announce("third");
    // The checks fall at 1, 4, 7 and 10 s, each one second into a turn: the turns begin at 0, 3
    // and 6 s, and at 9 s the queue is empty.
    for (const char* title : {"first", "second", "third", ""}) {
        EXPECT_EQ(shownTitle(), title);
        play(3);
    }
    // With nothing queued, a notice appears within the call itself, without any time played.
    announce("at once");
    EXPECT_EQ(shownTitle(), "at once");
}

// Two ways to lose a notice: the popInfoDropped signal empties the queue, and whatever is
// announced while gameStatus is not Home never enters it.
TEST_F(NoticeTest, WhatIsAnnouncedAwayFromHomeOrWaitsAtTheEndIsDropped) {
    announce("shown");
    announce("waiting");
    stage().popInfoDropped.emit();
    global().gameStatus = gameStatusEnum::Reconnect;
    announce("away");
    global().gameStatus = gameStatusEnum::Home;
    // Four seconds outlast the turn of "shown". Had "waiting" or "away" been kept, it would be on
    // display now.
    play(4);
    EXPECT_EQ(shownTitle(), "");
}

// A notice that a dialogue cuts short goes back to the head of the queue, before those that were
// already waiting and those announced during the dialogue.
TEST_F(NoticeTest, NoticesWaitWhileADialogueSpeaksAndTheInterruptedOneComesBack) {
    announce("first");
    announce("second");
    play(1);
    auto& advisor = addWidgetToCurWindow(make<DialogueLayer>("Hear me", [] {}));
    // Inside this test the name hero means the second dialogue and hides the id constant above.
    auto& hero = addWidgetToCurWindow(make<DialogueLayer>("And me", [] {}));
    announce("third");
    play(4);
    EXPECT_EQ(shownTitle(), "");
    // One dialogue is still open after this, so the queue must stay held. It is released when the
    // last one goes.
    advisor.removeSelf();
    play(4);
    EXPECT_EQ(shownTitle(), "");
    hero.removeSelf();
    // The checks fall at 0.1, 3.1, 6.1 and 9.1 s after the last dialogue closes. The first tenth
    // gives the interrupted notice time to return.
    for (const char* title : {"first", "second", "third", ""}) {
        play(0.1);
        EXPECT_EQ(shownTitle(), title);
        play(2.9);
    }
}

// The rewards of one run fly one after another, and the event recorded here is raised when gold
// lands.
TEST_F(NoticeTest, RewardsFlyToTheirCountersAndANewRunReplacesTheRest) {
    const auto& landings = record<ViewEventEnum::event_huodejinbi_tiaodong>(gViewEvent());
    presenter().setPopInfo(
        {.type = GetItem, .rewards = {{objectCateID::GOLD, 500}, {renameCard, 2}, {objectCateID::GOLD, 7}}});
    // The first reward is in flight at once. By 0.7 s the 500 gold has landed, which gives the
    // single landing, and the two rename cards are on their way.
    EXPECT_EQ(flyingAmount(), "X500");
    play(0.7);
    EXPECT_EQ(flyingAmount(), "X2");
    EXPECT_THAT(landings, SizeIs(1));
    shot("reward");

    // This call comes while 7 gold is still waiting for its turn. The new run takes over
    // immediately, and its amount is shortened from 125,000 to 125k.
    presenter().setPopInfo({.type = GetItem, .rewards = {{objectCateID::FOOD, 125'000}}});
    // The shared pointer keeps the layer alive after it has left the scene, so its final position
    // can still be read below.
    const auto food = shared(*findOnScene<BottomPopCompleteLayer>());
    EXPECT_EQ(flyingAmount(), "X125k");
    play(2);
    EXPECT_LT((food->position() - mainLayer->find("ImageView_food")->screenBox().center()).length(), 1);
    // Still one landing: the 7 gold of the replaced run never flew, and food does not raise this
    // event.
    EXPECT_THAT(landings, SizeIs(1));
    EXPECT_EQ(flyingAmount(), "");
}

// Each case pairs a PopInfo with a piece of text that its description must contain, which shows
// that the fields reach the words: place {1, 20, 30} becomes "K: 1 X: 20 Y: 30", and a num of 1500
// is grouped as "1,500". A new kind of notice needs a row here to be covered.
TEST_F(NoticeTest, EveryKindHasItsWordsAndPictures) {
    const std::vector<std::pair<PopInfo, std::string>> cases{
        {{.type = EmpireTask}, "Empire"},
        {{.type = DailyTask}, "Daily"},
        {{.type = AllianceTask}, "Alliance"},
        {{.type = UseItem, .itemID = renameCard}, "has taken effect"},
        {{.type = SkillUp, .itemID = skill, .num = 4}, "level 4"},
        {{.type = ChangeName, .itemID = renameCard, .name = "Aldermoor"}, "Aldermoor"},
        {{.type = CityMove, .itemID = 102003, .place = {1, 20, 30}}, "K: 1 X: 20 Y: 30"},
        {{.type = AllianceHelp, .itemID = static_cast<int>(QueueType::CureProQue)}, "allies"},
        {{.type = HeroExp, .itemID = hero, .num = heroTome, .count = 3}, "20,000X3"},
        {{.type = AllianceHelpBK, .name = "Rowan"}, "Rowan"},
        {{.type = VIP_EXP, .num = 1'500, .viplv_add = 1}, "1,500"},
        {{.type = Monster_warning, .itemID = monster}, "monster"},
        {{.type = Goto}, "Tap"},
        {{.type = LimitedChallenge, .itemID = hero}, "Goal"},
        {{.type = EquipGem, .itemID = gem}, "+2%"},
        {{.type = DownGem, .itemID = gem}, "-2%"},
        {{.type = PrayExp, .itemID = hero, .num = 12'500}, "12,500"},
    };
    // The text is checked on the Notice built by noticeOf, the layout on the layer shown for the
    // same info. The 1 and 2.1 s played add up to 3.1 s, just past a turn, so the next case finds
    // the queue empty.
    for (const auto& [info, words] : cases) {
        SCOPED_TRACE(words);
        EXPECT_THAT(noticeOf(info).strDesc, HasSubstr(words));
        presenter().setPopInfo(info);
        play(1);
        EXPECT_THAT(untidyLabels(), IsEmpty());
        shot("notice_" + std::to_string(static_cast<int>(info.type)));
        play(2.1);
    }
    // The picture depends on the level as well: a viplv_add of 1 gives the icon of level 2 here.
    EXPECT_EQ(noticeOf({.type = VIP_EXP, .viplv_add = 1}).fileIcon, "vip_lv2.png");
}

// The title's side follows the writing direction of the description and not the title's own
// letters; otherwise a Latin title would stand on the left above a right-aligned Arabic text.
TEST_F(NoticeTest, ALatinTitleStartsWhereItsDescriptionDoes) {
    struct Case {
        std::string title;
        std::string description;
        TextAlign align;
    };
    // The title is the same in both cases, so the description alone decides the alignment.
    const std::vector<Case> cases{
        {"VIP", "حصلت على 900 من نقاط VIP.", TextAlign::Right},
        {"VIP", "You gained 900 VIP points.", TextAlign::Left},
    };
    for (const auto& [title, description, align] : cases) {
        SCOPED_TRACE(title + " / " + description);
        // Built directly from a Notice, without the presenter or its queue, as only the label's
        // style matters.
        const auto notice = make<BottomPopLayer>(
            Notice{.strTitle = title, .strDesc = description, .fileIcon = "vip_lv3.png"});
        EXPECT_EQ(notice->label("lab_title").style().align, align);
    }
}

/// What the player is to tap or read stands where a notice usually lies: a window's button, a plot that a
/// finger points at, or a window's timer. The notice moves out of its way, and stays where it was without
/// one.
TEST_F(NoticeTest, ANoticeLeavesAWindowsButtonsAndWhatAFingerPointsAtInSight) {
    // A notice with nothing in its way spans y 239 to 363 over the full width of 640. Obstacles
    // are centred in it, at (320, 301), so a notice that did not move would cover them.
    const Rect usualPlace{0, 239, 640, 124};
    const auto placeAt = [&](Node& node) { node.align(anchor::center, usualPlace.center()); };
    // What must stay in sight, and the node to remove afterwards. They differ when a window holds
    // the obstacle and are the same node for the plot.
    struct Obstacle {
        NodePtr shown;
        NodePtr added;
    };
    const std::vector<std::function<Obstacle()>> obstacles = {
        [&] {
            // An empty layer with one button: the notice must avoid the button, while the window
            // around it may be covered.
            auto window = widgets::newLayer();
            auto& button = window->addChild(
                widgets::newButton({.normal = "button_small_comfirm.png", .text = std::string("Attack")}));
            placeAt(button);
            addWidgetToCurWindow(window, DrawOrder::window);
            return Obstacle{shared(button), window};
        },
        [&] {
            // A plain node without text or picture, which counts as an obstacle because of the
            // pointer at its centre.
            auto plot = make<Node>();
            plot->setSize({120, 80});
            plot->addChild(make<GuidePointer>()).setPosition(plot->size().center());
            placeAt(*plot);
            currentScene().addChild(plot);
            return Obstacle{plot, plot};
        },
        [&] {
            // A label without a button, to show that text in a window is avoided too.
            auto window = widgets::newLayer();
            auto& timer = window->add<Label>("01:59:58");
            placeAt(timer);
            addWidgetToCurWindow(window, DrawOrder::window);
            return Obstacle{shared(timer), window};
        },
    };
    // The obstacle is in place before the notice is announced, and no time is played before the
    // check, so the notice has to find its place as it appears.
    for (const auto& makeObstacle : obstacles) {
        const Obstacle obstacle = makeObstacle();
        announce("out of the way");
        const auto* notice = findOnScene<BottomPopLayer>();
        ASSERT_TRUE(notice);
        // An obstacle that had been hidden would make the overlap check below say nothing.
        EXPECT_TRUE(obstacle.shown->isShown());
        EXPECT_FALSE(notice->screenBox().intersects(seenPartOf(*obstacle.shown)));
        obstacle.added->removeSelf();
        // Longer than a turn, so that the next obstacle meets a new notice and not this one.
        play(4);
    }

    // With all obstacles gone, the notice must return to its usual height; the earlier moves leave
    // no trace.
    announce("as usual");
    EXPECT_EQ(findOnScene<BottomPopLayer>()->screenBox().y, usualPlace.y);
}

/// As on a new city while the guide leads to a plot: the chest's timer low on the left, the boosts' beneath
/// the events' and the offers' on the right, and the glowing plot in the middle between them. The notice goes
/// down over the chat strip, where it covers none of them, and not up into the city.
TEST_F(NoticeTest, ANoticeLeavesTheTimersOfTheScreenAndWhatTheGuidePointsAtInSight) {
    // The checks at the end count for something only if the main layer's own timers are really on
    // display.
    ASSERT_TRUE(shows("lab_activitytime"));
    ASSERT_TRUE(shows("lab_solo_time"));
    // Holds all that the test adds, so that the loop over its children below covers both labels
    // and the plot.
    auto& city = currentScene().add<Node>();
    for (const Vec2 place : {Vec2{55, 260}, Vec2{585, 388}})
        city.add<Label>("00:04:58").setPosition(place);
    // The plot is 145 high and centred at y 521, so it reaches from 448.5 to 593.5 and bars the
    // way up.
    auto& plot = city.add<Node>();
    plot.setSize({145, 145});
    plot.addChild(make<GuidePointer>()).setPosition(plot.size().center());
    plot.align(anchor::center, {320, 521});

    announce("quest complete");
    play(1);
    shot("timers");
    EXPECT_THAT(untidyLabels(), IsEmpty());
    const Rect notice = findOnScene<BottomPopLayer>()->screenBox();
    for (const NodePtr& shown : city.children())
        EXPECT_FALSE(notice.intersects(seenPartOf(*shown))) << shown->screenBox().y;
    for (const char* timer : {"lab_activitytime", "lab_solo_time"})
        EXPECT_FALSE(notice.intersects(seenPartOf(*mainLayer->find(timer)))) << timer;
    // Lower than the usual 239, but still above the top of the quest button: the notice may cover
    // the strip between them and not the buttons.
    EXPECT_LT(notice.y, 239);
    EXPECT_GT(notice.y, mainLayer->find("btn_quest")->screenBox().top());
}

/// A tip's dimmed backdrop leaves the timers of the screen beneath it in sight.
TEST_F(NoticeTest, ANoticeOverASmallWindowLeavesTheTimersBeneathItInSight) {
    // The timer is on the scene and not in the window. At y 260 it lies within the usual 239 to
    // 363, while the window's button is centred well above, at 480, so it is the timer that forces
    // the notice to move.
    auto& city = currentScene().add<Node>();
    auto& timer = city.add<Label>("00:04:58");
    timer.setPosition({55, 260});
    auto window = widgets::newLayer();
    window->addChild(widgets::newButton({.normal = "button_small_comfirm.png", .text = std::string("OK")}))
        .align(anchor::center, {320, 480});
    addWidgetToCurWindow(window, DrawOrder::window);

    announce("quest complete");
    play(1);
    EXPECT_THAT(untidyLabels(), IsEmpty());
    EXPECT_FALSE(findOnScene<BottomPopLayer>()->screenBox().intersects(seenPartOf(timer)));
}

/// A window of texts and deeds, as the monster's with its Rally and Attack and the skill's with its Learn:
/// a notice over it leaves every text and button in sight. It goes down over the window's frame where there
/// is room below the deeds, and else up over the dimmed header.
TEST_F(NoticeTest, ANoticeOverAWindowLeavesItsTextsAndButtonsInSight) {
    // Heights on the screen, with y growing upwards: the row of buttons, the range of the texts
    // above it, and whether the notice is expected below that row.
    struct Case {
        double deedsAt;
        double textsFrom;
        double textsTo;
        bool goesDown;
    };
    // With buttons at 290 there is room beneath them. At 230 there is not, and the texts reach
    // higher as well, so the notice has to go above them.
    for (const auto& [deedsAt, textsFrom, textsTo, goesDown] :
         {Case{290, 380, 740, true}, Case{230, 310, 800, false}}) {
        SCOPED_TRACE(deedsAt);
        auto window = widgets::newLayer();
        std::vector<const Node*> shown;
        // Steps of 90 give five texts from 380 to 740 in the first case, and six from 310 to 760
        // in the second, where the next would pass 800.
        for (double y = textsFrom; y <= textsTo; y += 90) {
            auto& text = window->add<Label>("It charges through fence and field alike.");
            text.setPosition({320, y});
            shown.push_back(&text);
        }
        for (const double x : {210.0, 430.0}) {
            auto& deed = window->addChild(
                widgets::newButton({.normal = "button_small_comfirm.png", .text = std::string("Attack")}));
            deed.align(anchor::center, {x, deedsAt});
            shown.push_back(&deed);
        }
        addWidgetToCurWindow(window, DrawOrder::window);

        presenter().setPopInfo({.type = Monster_warning, .itemID = monster});
        play(1);
        shot(goesDown ? "over_window_low" : "over_window_high");
        EXPECT_THAT(untidyLabels(), IsEmpty());
        const Rect notice = findOnScene<BottomPopLayer>()->screenBox();
        for (const Node* node : shown)
            EXPECT_FALSE(notice.intersects(seenPartOf(*node))) << node->screenBox().y;
        // Compares the notice's lower edge with the buttons' centre line, so one line checks both
        // directions.
        EXPECT_EQ(notice.y < deedsAt, goesDown) << notice.y;
        // Clears the scene for the next case: with the second played above, four seconds pass,
        // which outlasts the notice.
        window->removeSelf();
        play(3);
    }
}

}  // namespace
}  // namespace lantern
