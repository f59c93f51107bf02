/*
 * Opens windows and tips and checks how they close, what they answer and how they are laid out.
 * Behaviour is tested by tapping named buttons or bare points and then asking whether a label or
 * window is still there. Layout is tested by comparing panel sizes and by searching for untidy
 * labels, in several languages, with a picture taken of each window in the last test.
 */
#include "app/constant/ErrDefine.h"
#include "app/controllers/general/CommonController.h"
#include "app/controllers/general/LoadingIndicatorLayer.h"
#include "app/logic/ErrHandle.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/SimpleObjInfoWindow.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/WindowView/WindowWithTwoButton.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scene.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A point near the edge of the screen, beyond the panel of a tip.
constexpr Vec2 outside{320, 40};

using WindowTest = ScreenTest;

TEST_F(WindowTest, OnlyATapOutsideThePanelClosesIt) {
    openWindow<SimpleTipWindow>({.content = "Hello"});
    // A tap on the panel itself must leave the window open.
    tapAt(screenSize().center());
    engine().input().touchDown(outside);
    // A release 6 away from the touch is no longer a tap, while the 4 at the end of this test
    // still is, so the limit lies between them.
    engine().input().touchUp(outside + Vec2(6, 0));
    EXPECT_TRUE(shows("lab_tip"));

    engine().input().touchDown(outside);
    // Each move is only 4, but together they make 40; the distance has to be measured from where
    // the touch began, not from the last move.
    for (int step = 1; step <= 10; ++step)
        engine().input().touchMove(outside + Vec2(4 * step, 0));
    engine().input().touchUp(outside + Vec2(40, 0));
    EXPECT_TRUE(shows("lab_tip")) << "a slow drag is no tap";

    engine().input().touchDown(outside);
    engine().input().touchUp(outside + Vec2(4, 0));
    EXPECT_FALSE(shows("lab_tip"));
}

TEST_F(WindowTest, AQuestionGivesTheTappedAnswerOrNone) {
    // The cross closes the question without calling either callback, so its answer stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"btn_left", "yes"}, {"btn_right", "no"}, {"btn_top_close", ""}};
    for (const auto& [target, expected] : cases) {
        std::string answer;
        // The callbacks append instead of assigning, so an answer given twice would show as
        // "yesyes".
        ErrHandle::SureTip(
            {.lBtnCallback = [&] { answer += "yes"; }, .rBtnCallback = [&] { answer += "no"; }});
        tap(target);
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(findOnScene<WindowBase>(), nullptr);
    }
}

TEST_F(WindowTest, AGuidesTipEndsTheGuideOnlyWhenDismissed) {
    const auto& ends = record<ViewEventEnum::event_limit_challenge_stop_chat>(gViewEvent());
    int confirmed = 0;
    for (const auto* target : {"btn_sure", "btn_top_close"}) {
        // Checked before each tap: in the second round it shows that confirming with btn_sure did
        // not end the guide.
        EXPECT_THAT(ends, IsEmpty());
        openWindow<SimpleTipWindow>(
            {.callback = [&] { ++confirmed; }, .mark = SimpleTipWindow::Mark::limittask});
        tap(target);
    }
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(WindowTest, ATipAboutABuffCountsDownToZero) {
    presenter().popupTip({.content = "Wait", .errcode = Err_Buff_Use, .time = 3});
    play(1.1);
    // Three seconds less 1.1 have 1.9 left, which shows as 2.
    EXPECT_THAT(textOf("lab_tip"), HasSubstr("00:00:02"));
    play(5);
    // Played well past the end, to show that the count stays at zero and does not go below it.
    EXPECT_THAT(textOf("lab_tip"), HasSubstr("00:00:00"));
}

TEST_F(WindowTest, TipsRoundAChangeOfSceneAppearOnTheNewOneAboveItsLoadingScreen) {
    presenter().popupTip({.content = "old news"});
    // Gives this tip time to appear on the old scene. It has been shown, so it must not turn up
    // again on the new one.
    play(1);
    presenter().popupTip({.content = "before"});
    // No frame is played between the tip above and this change, so that tip is still waiting and
    // has to be carried over.
    stage().showScene(make<Scene>());
    presenter().popupTip({.content = "between"});
    stage().showScene(make<Scene>());
    play(1);
    // Started after the tips, but they must stay above it, or the taps below would not reach their
    // buttons.
    LoadingIndicatorLayer::start();

    // The later tip lies on top, so it is read and closed first.
    for (const auto* text : {"between", "before"}) {
        EXPECT_EQ(textOf("lab_tip"), text);
        tap("btn_sure");
    }
    EXPECT_EQ(findOnScene<WindowBase>(), nullptr);
}

/// The teleport's few lines do not stand in the middle of a window twice their height.
TEST_F(WindowTest, ASizeClassGivesTheWidthAndTheMostHeightAndTheLayoutTheRest) {
    struct Case {
        WindowType type;
        std::string_view layout;
        Size panel;
    };
    // The width goes with the size class: 580, 600 or 620. The height is written as that of the
    // layout plus the 100 that the frame adds, which is why the two medium windows differ in
    // height.
    const Case cases[] = {
        {WindowType::Medium, "chuan_song.json", {580, 232 + 100}},
        {WindowType::Medium, "sjdt_tan_chu_kuang3.json", {580, 444 + 100}},
        {WindowType::Large, "window_recharge_info.json", {600, 586 + 100}},
        {WindowType::Full, "mail_army_details.json", {620, 780 + 100}},
    };
    for (const auto& [type, layout, panel] : cases) {
        SCOPED_TRACE(layout);
        auto& window =
            openWindow<WindowBase>(WindowFrame{.title = "Teleport", .wType = type, .layout = layout});
        play(0.5);
        EXPECT_EQ(window.find("window_bk")->size(), panel);
        EXPECT_THAT(untidyLabels(), IsEmpty());
        // Closed before the next case, so that windows do not pile up.
        window.closeWindow();
    }
}

/// Every window's cross stands where the rows of a layout put their last child: at the right, and at the left
/// in Arabic.
TEST_F(WindowTest, TheCloseButtonStandsAtTheEndOfTheTopLine) {
    for (const Language language : {Language::English, Language::Arabic}) {
        // Starts the game again for each language, which also takes away the window of the round
        // before.
        startGame(net, language);
        auto& window = openWindow<WindowBase>(WindowFrame{.title = "Teleport", .layout = "chuan_song.json"});
        play(0.5);
        const Rect panel = window.find("window_bk")->screenBox();
        const Rect cross = window.find("btn_top_close")->screenBox();
        // Compared with the side the cross is on, so one line checks both directions: left of the
        // centre for Arabic, right of it for English.
        const bool fromRight = language == Language::Arabic;
        EXPECT_EQ(cross.center().x < panel.center().x, fromRight) << languageInfo(language).code;
        // The negative inset enlarges the panel by the cross's width on each side. The cross may
        // thus hang over the edge, but its centre may not be further out than that.
        EXPECT_TRUE(panel.inset(-cross.width).containsPoint(cross.center()));
        EXPECT_THAT(untidyLabels(), IsEmpty());
    }
}

TEST_F(WindowTest, EverythingIsTidyInBothLanguages) {
    for (const Language language : {Language::English, Language::Chinese}) {
        startGame(net, language);
        // Waits for the window to settle, checks its labels, takes a picture named after window
        // and language, and then presses back so that the next window is not drawn over this one.
        const auto inspect = [&](const std::string& name) {
            play(0.5);
            EXPECT_THAT(untidyLabels(), IsEmpty()) << name;
            shot(name + "_" + std::string(languageInfo(language).code));
            pressBack();
        };
        const std::string title = i18n("tip_default_title");
        const std::string text = i18n("tip_error_login_server_fail");

        // Stays open beneath the windows that follow, so its title and text are there during their
        // label checks too.
        const auto advisor = pushScreen<CommonController>();
        advisor->setTitle(title);
        advisor->setDescription(text);
        ErrHandle::PopGoToRecharge();
        inspect("tip");
        // Three times the text makes the content long enough to wrap over several lines.
        openWindow<SimpleWindow>(
            {.title = title, .content = text + text + text, .coordinate = "X: 120  Y: 348"});
        inspect("question");
        openWindow<SimpleTipWindow>({.title = title, .content = text, .wType = WindowType::MostSmall});
        inspect("smallest");
        openWindow<WindowWithTwoButton>(WindowFrame{.title = title, .wType = WindowType::Large})
            .addRedDrapery();
        inspect("large");
        openWindow<WindowBase>(WindowFrame{.title = title, .layout = "window_two_buttons.json"});
        inspect("fitted");
        openWindow<SimpleObjInfoWindow>({.title = title, .oid = 102004});
        inspect("object");
        presenter().startLoading(i18n("connecting"));
        inspect("connecting");
        // The loading request is ended here explicitly, instead of leaving it to the back key
        // pressed by inspect.
        presenter().stopLoading();
        LoadingIndicatorLayer::start({.text = i18n("loading_texture")});
        inspect("loading");
    }
}

}  // namespace

}  // namespace lantern
