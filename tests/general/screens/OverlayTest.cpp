/*
 * Checks what lies over the screens or runs beside them: the blocker that holds back input, the
 * curtain, slides, sounds, a stepped spin and the loading of picture sheets. Much of it depends on
 * time, so the tests play up to just before and just after a limit and look at the state on both
 * sides. The flag btnStatus, which blocker and slides share, is false while input is held back.
 */
#include <set>
#include <vector>

#include "app/controllers/general/CloudLayer.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/general/TopLayer.h"
#include "app/controllers/general/WaitingView.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/view/effects.h"
#include "app/util/view/slides.h"
#include "engine/Audio.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/Scene.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

using OverlayTest = ScreenTest;

TEST_F(OverlayTest, TheBlockerDropsClicksUntilItsLatestTimeRunsOut) {
    pushScreen<SimpleControllerBase>();
    UIPushButton& back = navigation().navigationBar().button("btn_return");
    WaitingView::startWaiting();
    play(5);
    // A second request starts the time anew. The click after 14 more seconds is still dropped,
    // while the tap at 15.1 goes through; counted from the first request, the blocker would have
    // been gone by then.
    WaitingView::startWaiting(back);
    play(14);
    shot("blocker");
    // Sends the click straight to the button, so it is the click itself that must be dropped,
    // along with its sound.
    back.dispatchClickEvent();
    EXPECT_EQ(navigation().depth(), 1u);
    EXPECT_EQ(engine().audio().lastEffect(), "");

    play(1.1);
    tap("btn_return");
    EXPECT_EQ(navigation().depth(), 0u);
    EXPECT_EQ(engine().audio().lastEffect(), "button_common.mp3");
}

TEST_F(OverlayTest, TheBlockerEndsWithItsScene) {
    presenter().startWaiting();
    stage().showScene(make<Scene>());
    play(0);
    EXPECT_TRUE(global().btnStatus);
}

TEST_F(OverlayTest, ACurtainDrawnWhileTheOldOneOpensStays) {
    CloudLayer::show();
    play(0.5);
    CloudLayer::hide();
    play(0.1);
    // The old curtain is still opening, 0.1 seconds after hide. When it finishes, it must not take
    // the new one with it, so the test waits a full second before looking.
    CloudLayer::show();
    play(1);
    shot("curtain");
    ASSERT_NE(findOnScene<CloudLayer>(), nullptr);
    CloudLayer::hide();
    play(0.4);
    EXPECT_EQ(findOnScene<CloudLayer>(), nullptr);
}

TEST_F(OverlayTest, ASlideBlocksInputAndLeavesNothingBehind) {
    Node& panel = addWidgetToCurWindow(make());
    panel.setPosition({20, 300});
    runSlideDownAction(panel);
    play(0.4);
    // The slide is still moving at 0.4 seconds and is over at 0.55, with the panel back at the
    // position it had before.
    EXPECT_FALSE(global().btnStatus);
    play(0.15);
    EXPECT_TRUE(global().btnStatus);
    EXPECT_EQ(panel.position(), Vec2(20, 300));

    runSlideUpAction(panel, [&] {
        // The callback removes the very panel that slid and asks for a blocker of its own. The
        // slide therefore has to lift its block before it runs the callback, or it would lift the
        // new one too.
        panel.removeSelf();
        WaitingView::startWaiting();
    });
    play(1);
    EXPECT_FALSE(global().btnStatus) << "the slide lifted the blocker of its callback's request";
    EXPECT_EQ(findOnScene<ColorLayer>(), nullptr);

    Node& removedEarly = addWidgetToCurWindow(make());
    runSlideDownAction(removedEarly);
    // Removed before the first frame of the slide: input must come free and the color layer must
    // go even though the slide never reaches its end.
    removedEarly.removeSelf();
    play(1);
    EXPECT_TRUE(global().btnStatus);
    EXPECT_EQ(findOnScene<ColorLayer>(), nullptr);
}

TEST_F(OverlayTest, AnEffectSoundsOnceASecondAndHeedsTheSwitches) {
    Audio& audio = engine().audio();
    playSoundDeffect(Sound::BUILD);
    // Serves as a marker: if the repeated build sound were played within the second, it would
    // replace this as the last effect.
    audio.playEffect("mail.mp3");
    playSoundDeffect(Sound::BUILD);
    EXPECT_EQ(audio.lastEffect(), "mail.mp3");
    play(1.1);
    playSoundDeffect(Sound::BUILD);
    EXPECT_EQ(audio.lastEffect(), "build.mp3");

    playBackgroudMusic();
    EXPECT_EQ(audio.music(), "backgroundmusic.mp3");
    runtime().settings.setString(soundSetting, "off");
    runtime().settings.setString(musicSetting, "off");
    playSoundDeffect(Sound::BATTLE);
    playWorldBackgroudMusic();
    EXPECT_EQ(audio.lastEffect(), "build.mp3");
    // With music switched off, asking for another tune also ends the one that was playing.
    EXPECT_EQ(audio.music(), "");
}

TEST_F(OverlayTest, APictureThatRepeatsAfterAShareOfATurnSpinsThroughThatShareInSteps) {
    auto& glow = currentScene().add<Node>();
    spinRepeating(glow, 8, 30, 20);
    // A set of exact values, so each round has to give the very same angles; a rounding difference
    // would add a member.
    std::set<double> angles;
    for (int frame = 0; frame < 240; ++frame) {
        play(1.0 / 60);
        angles.insert(glow.rotation());
    }
    EXPECT_EQ(angles.size(), 20u);
    EXPECT_EQ(*angles.begin(), 0);
    // Twenty steps through 30 degrees are 1.5 each, so the last one is 19 * 1.5 = 28.5. The 30
    // itself is not shown, as the spin starts again from 0 there.
    EXPECT_EQ(*angles.rbegin(), 28.5);
}

TEST_F(OverlayTest, RandomPicksAreDistinct) {
    // Picks run from 1 to the given number, not from 0.
    EXPECT_THAT(randomIndex(5), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(randomIndex(5, 2).size(), 2u);
    // Asking for more picks than there are numbers gives just the two that exist.
    EXPECT_EQ(randomIndex(2, 5).size(), 2u);
}

using ResLoadMgrTest = ScreenTest;

TEST_F(ResLoadMgrTest, CountsEverySheetAndThenFinishesOnce) {
    for (const auto pace : {ResLoadMgr::Pace::AllAtOnce, ResLoadMgr::Pace::OneByOne}) {
        int counted = 0;
        // Notes the count at each finish, so a single entry of 29 proves both that the load
        // finished once and that it did so after the last sheet.
        std::vector<int> countsAtFinish;
        const auto progress = [&](int completed, int total) {
            EXPECT_EQ(completed, ++counted);
            EXPECT_EQ(total, 29);
        };
        const Subscription load = sharedMgr<ResLoadMgr>().setTexture(
            {TextureGroup::language, TextureGroup::main, TextureGroup::general},
            {.finished = [&] { countsAtFinish.push_back(counted); }, .progress = progress}, pace);
        play(5);
        EXPECT_THAT(countsAtFinish, testing::ElementsAre(29));
        EXPECT_TRUE(engine().pictures().isSheetLoaded("ui_res_1"));

        // Also makes the second round load this sheet again instead of finding it there.
        sharedMgr<ResLoadMgr>().unloadTexture({TextureGroup::general, TextureGroup::map});
        EXPECT_FALSE(engine().pictures().isSheetLoaded("ui_res_1"));
    }
}

TEST_F(ResLoadMgrTest, WhatTheCityDoesNotDrawAtOnceIsLeftUntilItIsDrawn) {
    const auto loaded = [] {
        PictureCache& pictures = engine().pictures();
        return std::vector{pictures.isSheetLoaded("maincity1"), pictures.isSheetLoaded("maincity3"),
                           pictures.isSheetLoaded("ranshao")};
    };
    std::vector<bool> loadedAtFinish;
    const Subscription load = sharedMgr<ResLoadMgr>().setTexture(
        {TextureGroup::main, TextureGroup::general}, {.finished = [&] { loadedAtFinish = loaded(); }});
    play(5);
    EXPECT_THAT(loadedAtFinish, testing::ElementsAre(true, false, false));
    // Looked at again after the five seconds, to show that the load does not fetch the other two
    // sheets once it has finished.
    EXPECT_THAT(loaded(), testing::ElementsAre(true, false, false));
}

TEST_F(ResLoadMgrTest, AnAbandonedLoadFallsSilent) {
    int calls = 0;
    const auto abandon = [&](int, int) {
        ++calls;
        // Drops the load from inside its own progress callback.
        sharedMgr<ResLoadMgr>().Refresh();
    };
    keep(sharedMgr<ResLoadMgr>().setTexture({TextureGroup::general},
                                            {.finished = [&] { ++calls; }, .progress = abandon},
                                            ResLoadMgr::Pace::AllAtOnce));
    play(2);
    // The one call is the first progress report; neither a second report nor the finish may
    // follow, even with all sheets loading at once.
    EXPECT_EQ(calls, 1);
}

}  // namespace

}  // namespace lantern
