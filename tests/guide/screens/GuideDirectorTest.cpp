/*
 * Tests GuideDirector with scripts of its own and plain buttons as targets: how a chain of guides
 * steps on, swallows input, waits for the server and ends, and which of several pointing hands
 * shows. For a guide with a shade, a test sets the script, hands over a target through
 * GuideTargetRoute and then opens StartGuideRoute; taps, played time and server notices drive the
 * steps from there. Clicks that reach a button land in happened, and runningStep tells where the
 * guide stands, counting steps from 1. LastWordsTest adds what the challenge is told as the last
 * dialogue closes.
 */
#include "app/controllers/guide/GuideDirector.h"

#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/ErrHandle.h"
#include "app/util/view/input.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/guide/GuidePointer.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Label.h"
#include "protocol/globalcmd/Guide.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using enum guideID;
using namespace GuideStepType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GuideDirectorTest : public ScreenTest {
protected:
    static GuideDirector& director() { return sharedMgr<GuideDirector>(); }
    static std::optional<GuideStep> runningStep() { return sharedMgr<GuideMgr>().runningStep(); }

    void finish(guideID guide) {
        // Fetched first so that the manager exists by the time the notice arrives.
        sharedMgr<GuideMgr>();
        receive(guideNotice(guide));
    }

    UIPushButton& addButton(const std::string& name, Vec2 position = {320, 600}) {
        auto& button = currentScene().add<UIPushButton>(UIPushButton::Images{.normal = "btn_green.png"});
        button.setName(name);
        button.setPosition(position);
        onClick(button, [this, name] { happened.push_back(name); });
        return button;
    }

    /// A shade over one button, then a wait for the server.
    UIPushButton& startFarmGuide(std::function<void()> onTap = [] {}) {
        // The target is registered before the guide starts, so the shade finds it at once. A tap
        // in the hole runs onTap and leads to step 2, the wait.
        director().setScript({{op_BuildFarm, {{{type_shade{"guide_build", 0, 10}}, {type_wait{}}}}}});
        UIPushButton& target = addButton("btn_target");
        openScreen(GuideTargetRoute{op_BuildFarm, 1, weak(target), std::move(onTap)});
        openScreen(StartGuideRoute{});
        return target;
    }

    void expectInputIsFree() {
        EXPECT_EQ(runningStep(), std::nullopt);
        // A fresh button away from the others: if a guide's layer still took the input, its click
        // would not be noted.
        addButton("btn_free", {100, 900});
        tap("btn_free");
        EXPECT_EQ(happened.back(), "btn_free");
    }

    std::vector<std::string> happened;
};

TEST_F(GuideDirectorTest, PlaysAChainOfEveryKindOfStepAndSkipsWhatIsFinished) {
    const auto& exits = record<ViewEventEnum::event_finish_guide_reset_task>(gViewEvent());
    director().setScript({
        {op_BuildFarm,
         {{{type_delay{1}}, {type_shade{"guide_shade_frame", 1, 8}}, {type_shade{}}, {type_wait{}}},
          op_BuildStone}},
        {op_BuildStone, {{{type_wait{}}}, op_JoinAlliance}},
        {op_JoinAlliance, {{{type_dialogue{}}, {type_showhero{10003}}, {type_sendCmd{}}}}},
    });
    // With the middle guide finished beforehand, the chain must go from op_BuildFarm straight to
    // op_JoinAlliance.
    finish(op_BuildStone);
    addButton("btn_other", {320, 300});
    // The second target is registered from the first one's callback, as a screen opened by that
    // tap would do. The callbacks run in place of the buttons' own clicks, which is why happened
    // holds nothing but "guided" afterwards.
    openScreen(GuideTargetRoute{op_BuildFarm, 2, weak(addButton("btn_first")), [this] {
                                    openScreen(GuideTargetRoute{op_BuildFarm, 3,
                                                                weak(addButton("btn_second", {200, 800})),
                                                                [this] { happened.emplace_back("guided"); }});
                                }});

    openScreen(StartGuideRoute{});
    EXPECT_EQ(engine().audio().musicVolume(), 0.8);
    // This falls within the first step's delay of one second and must be swallowed, though it lies
    // on btn_first.
    tapAt({320, 600});
    EXPECT_EQ(runningStep(), (GuideStep{op_BuildFarm, 1}));
    play(1);
    shot("guide_shade");
    // btn_other lies outside the hole, so this tap changes nothing; the next two hit the holes of
    // steps 2 and 3.
    tapAt({320, 300});
    tapAt({320, 600});
    tapAt({200, 800});
    EXPECT_THAT(happened, ElementsAre("guided"));

    // A notice for another guide does not end the wait; the one for op_BuildFarm does.
    finish(op_GetGift);
    EXPECT_EQ(runningStep(), (GuideStep{op_BuildFarm, 4}));
    finish(op_BuildFarm);
    for (const auto* name : {"guide_advisor", "guide_hero"}) {
        play(0.8);
        EXPECT_THAT(untidyLabels(), IsEmpty());
        shot(name);
        tapAt({320, 600});
    }

    EXPECT_EQ(sent(CTS_GUILD_FINISH_STEP).at(0).stepstate(0).step(), static_cast<int>(op_JoinAlliance));
    EXPECT_THAT(exits, SizeIs(1));
    EXPECT_EQ(engine().audio().musicVolume(), 1);
    expectInputIsFree();
}

TEST_F(GuideDirectorTest, AChainBeginsAtItsFirstUnfinishedGuideAndNotAtAllOnceItsLastIsFinished) {
    director().setScript({{op_EquipCard, {{{type_wait{}}}, op_AddSkill}},
                          {op_AddSkill, {{{type_wait{}}}}},
                          {op_BuildFarm, {{{type_wait{}}}}}});
    // op_Gather closes the chain of StartGuideRoute, so op_BuildFarm does not start although it is
    // unfinished.
    finish(op_Gather);
    openScreen(StartGuideRoute{});
    EXPECT_EQ(runningStep(), std::nullopt);

    finish(op_EquipCard);
    openScreen(StartHeroGuideRoute{});
    EXPECT_EQ(runningStep(), GuideStep{op_AddSkill});

    // op_AddSkill has a single step, so step 2 lies past its end and the guide closes.
    director().doGuide({op_AddSkill, 2});
    // Once finished, op_ChangeHero keeps the hero chain from starting, though op_AddSkill is still
    // open.
    finish(op_ChangeHero);
    openScreen(StartHeroGuideRoute{});
    expectInputIsFree();
}

TEST_F(GuideDirectorTest, TheHoleFollowsItsControlAndTheGuideEndsWithoutOne) {
    UIPushButton& target = startFarmGuide();
    target.setPosition({150, 400});
    play(0.1);
    EXPECT_EQ(currentScene().find("btn_guide")->screenBox(), target.screenBox());

    target.removeSelf();
    play(0.1);
    expectInputIsFree();
    // The guide does not begin again, although op_BuildFarm was never finished.
    openScreen(StartGuideRoute{});
    EXPECT_EQ(runningStep(), std::nullopt);
}

TEST_F(GuideDirectorTest, TheGuideTakesTheBackKeySilently) {
    bool wentBack = false;
    addBackEventView(currentScene().add<Node>(), [&] { wentBack = true; });
    startFarmGuide();
    Audio& audio = engine().audio();
    // A known sound goes first, so any sound made for the back key would replace it as the last
    // effect.
    audio.playEffect("mail.mp3");
    pressBack();
    EXPECT_FALSE(wentBack);
    EXPECT_EQ(audio.lastEffect(), "mail.mp3");
    EXPECT_EQ(runningStep(), (GuideStep{op_BuildFarm, 1}));
}

TEST_F(GuideDirectorTest, ARefusalEndsTheGuideAndLeavesItsTipWithinReach) {
    startFarmGuide();
    tap("btn_guide");
    ErrHandle::Handle(Err_Gold);
    // The tip's button can be tapped only if the guide has let go of the input by now.
    tap("btn_sure");
    expectInputIsFree();
}

TEST_F(GuideDirectorTest, AWaitThatNothingEndsIsGivenUp) {
    startFarmGuide();
    tap("btn_guide");
    // After 15 seconds the wait still holds; by 21 it is given up.
    play(15);
    EXPECT_EQ(runningStep(), (GuideStep{op_BuildFarm, 2}));
    play(6);
    expectInputIsFree();
}

TEST_F(GuideDirectorTest, PointersTakeTurnsAndGoWithTheirGuide) {
    UIPushButton& button = addButton("btn_train");
    openScreen(GuidePointerRoute{.guide = op_ProductTroop, .widget = weak(button), .inOrder = true});
    // inOrder holds the pointer back until op_BuildThirdIn is finished; it then shows without the
    // route being opened again.
    EXPECT_FALSE(shows("img_finger"));
    finish(op_BuildThirdIn);
    EXPECT_TRUE(shows("btn_train/img_finger"));

    openScreen(GuidePointerRoute{.guide = op_ProductTroop, .widget = weak(button), .needHide = true});
    EXPECT_FALSE(shows("img_finger"));
    openScreen(GuidePointerRoute{.guide = op_ProductTroop, .widget = weak(button)});
    // The #2 asks for a second match of the same name, so this checks that no second hand was
    // added.
    EXPECT_FALSE(shows("img_finger#2"));
    tap("btn_train");

    finish(op_ProductTroop);
    openScreen(GuidePointerRoute{.guide = op_ProductTroop, .widget = weak(button)});
    EXPECT_FALSE(shows("img_finger"));
}

TEST_F(GuideDirectorTest, AForcedStepShowsItsHandAlone) {
    UIPushButton& other = addButton("btn_other", {320, 300});
    openScreen(GuidePointerRoute{.guide = op_BuildThirdIn, .widget = weak(other)});
    play(0.1);
    EXPECT_TRUE(shows("btn_other/img_finger"));
    startFarmGuide();
    play(0.1);
    EXPECT_FALSE(shows("btn_other/img_finger"));
    EXPECT_TRUE(shows("GuideShade/img_finger"));
    // The other hand was hidden and not removed, so it returns once the forced step is gone.
    director().ExitGuide();
    play(0.1);
    EXPECT_TRUE(shows("btn_other/img_finger"));
}

/// The quest bar's hint waits for a guide's pointer, a pointer for one that came into sight after it, and
/// all of them for the hand of a forced step; as each goes, the one before shows again.
TEST_F(GuideDirectorTest, OneHandShowsAtATime) {
    addButton("btn_hinted", {320, 200}).add<GuidePointer>(std::nullopt, PointingHands::Kind::Hint);
    UIPushButton& front = addButton("btn_front", {400, 400});
    UIPushButton& first = addButton("btn_first", {250, 400});
    UIPushButton& lesson = addButton("btn_lesson", {100, 400});
    const auto showsOnly = [this](const std::string& hand) {
        play(0.1);
        EXPECT_TRUE(shows(hand + "/img_finger")) << hand;
        EXPECT_FALSE(shows("img_finger#2")) << hand;
    };
    showsOnly("btn_hinted");
    openScreen(GuidePointerRoute{.guide = op_EquipCard, .widget = weak(first)});
    showsOnly("btn_first");
    openScreen(GuidePointerRoute{.guide = op_JoinAlliance, .widget = weak(front)});
    showsOnly("btn_front");
    finish(op_BuildThirdIn);
    openScreen(GuidePointerRoute{.guide = op_ProductTroop, .widget = weak(lesson), .inOrder = true});
    showsOnly("btn_lesson");
    // Scrolled away and back, the first comes into sight again.
    first.setPosition({250, -100});
    showsOnly("btn_lesson");
    // Coming back into sight counts as arriving last, so it now goes before btn_lesson.
    first.setPosition({250, 400});
    showsOnly("btn_first");

    startFarmGuide();
    showsOnly("GuideShade");
    director().ExitGuide();
    showsOnly("btn_first");
    // Taken away one by one, the hands uncover those before them; hiding a button counts as much
    // as removing it.
    first.removeSelf();
    showsOnly("btn_lesson");
    lesson.setVisible(false);
    showsOnly("btn_front");
    front.removeSelf();
    showsOnly("btn_hinted");
    EXPECT_THAT(untidyLabels(), IsEmpty());
}

/// As the hero lesson's hand on the main screen while the timed challenge's window is up: the player cannot
/// reach what a window's backdrop dims, so its hand waits for the window to close. A hand on the window's own
/// button shows, until a second window covers it. The hand keeps its turn over the next lesson's on the city,
/// which was in sight before it.
TEST_F(GuideDirectorTest, AHandWaitsWhileAWindowsBackdropCoversItsControl) {
    addButton("btn_plot", {320, 300}).add<GuidePointer>(std::nullopt, PointingHands::Kind::NextLesson);
    play(0.1);
    UIPushButton& portrait = addButton("btn_avatar", {60, 800});
    openScreen(GuidePointerRoute{.guide = op_EquipCard, .widget = weak(portrait)});
    play(0.1);
    EXPECT_TRUE(shows("btn_avatar/img_finger"));

    auto& challenge = addWidgetToCurWindow(make<WindowBase>(WindowFrame{.wType = WindowType::Small}));
    play(0.1);
    // The backdrop lies over both the plot and the portrait, so neither hand may show.
    EXPECT_FALSE(shows("img_finger"));

    auto& go =
        challenge.addToWindowCenter(make<UIPushButton>(UIPushButton::Images{.normal = "btn_green.png"}));
    go.setName("btn_go");
    openScreen(GuidePointerRoute{.guide = op_JoinAlliance, .widget = weak(go)});
    play(0.1);
    EXPECT_TRUE(shows("btn_go/img_finger"));
    EXPECT_FALSE(shows("img_finger#2"));

    // A backdrop alone, so that no panel of its own hides the hand.
    auto& veil = currentScene().addChild(make<Node>(), DrawOrder::windowOverWindow);
    addWindowShade(veil);
    play(0.1);
    EXPECT_FALSE(shows("img_finger"));
    veil.removeSelf();
    play(0.1);
    EXPECT_TRUE(shows("btn_go/img_finger"));

    // The portrait's hand came into sight after the plot's, so it has the turn again even though
    // the plot's is a NextLesson.
    challenge.closeWindow();
    play(0.1);
    EXPECT_TRUE(shows("btn_avatar/img_finger"));
    EXPECT_FALSE(shows("img_finger#2"));
}

/// As on the main bar's last button, whose title lies beneath its icon and whose neighbour's badge stands at
/// its left: the hand rises within the button.
TEST_F(GuideDirectorTest, AHandOnTheLastButtonOfTheBarLeavesItsNeighbourInSight) {
    UIPushButton& button = addButton("btn_more", {585, 63});
    button.setSize({94, 100});
    button.add<Label>("More", 18).setPosition({47, 20});
    openScreen(GuidePointerRoute{.guide = op_BuildThirdIn, .widget = weak(button)});
    play(0.1);
    const Rect hand = button.find("img_finger")->screenBox();
    // The hand may pass neither the button's left edge, where the neighbour's badge is, nor the
    // right edge of the screen.
    EXPECT_GE(hand.x, button.screenBox().x);
    EXPECT_LE(hand.right(), screenSize().width);
    EXPECT_THAT(untidyLabels(), IsEmpty());
}

/// As on a return to the city, where a job's pointer and a lesson's come into sight together.
TEST_F(GuideDirectorTest, OfTwoHandsThatComeIntoSightAtOnceTheNextLessonsShows) {
    auto& city = currentScene().add<Node>();
    // Hidden while the buttons are made, so that all three hands come into sight in the same
    // frame.
    city.setVisible(false);
    // The lesson stands in the middle, so neither the first nor the last to be added wins by its
    // place.
    for (const auto& [name, kind] : {std::pair{"btn_job", PointingHands::Kind::Pointer},
                                     {"btn_lesson", PointingHands::Kind::NextLesson},
                                     {"btn_later", PointingHands::Kind::Pointer}}) {
        auto& button = city.add<UIPushButton>(UIPushButton::Images{.normal = "btn_green.png"});
        button.setName(name);
        button.setPosition({320, 300});
        button.add<GuidePointer>(std::nullopt, kind);
    }
    play(0.1);
    city.setVisible(true);
    play(0.1);
    EXPECT_TRUE(shows("btn_lesson/img_finger"));
    EXPECT_FALSE(shows("img_finger#2"));
}

TEST_F(GuideDirectorTest, AHandStaysWhollyOnTheScreenAtItsEdges) {
    // The top edge, then the top right corner, where the hand has little room above or to the
    // right.
    for (const Vec2 place : {Vec2{320, screenSize().height - 20}, Vec2{620, screenSize().height - 20}}) {
        UIPushButton& button = addButton("btn_edge", place);
        openScreen(GuidePointerRoute{.guide = op_BuildThirdIn, .widget = weak(button)});
        const Node& finger = *button.find("img_finger");
        // Forty frames, about two thirds of a second, since the finger moves and has to stay
        // inside in each of them.
        for (int frame = 0; frame < 40; ++frame) {
            play(1.0 / 60);
            const Rect box = finger.screenBox();
            ASSERT_LE(box.top(), screenSize().height) << place.x;
            ASSERT_LE(box.right(), screenSize().width) << place.x;
        }
        button.removeSelf();
    }
}

TEST_F(GuideDirectorTest, ASingleDialogueIsSaidOnceAndNotAtAllOnceItsGuideIsFinished) {
    // The first dialogue is left by a button of its own, the second by a tap on its text.
    for (const auto& [guide, way] :
         {std::pair{op_JoinAlliance, "btn_goto"}, {op_ProductTroop, "lab_dialogue"}}) {
        openScreen(GuideDialogueRoute{guide});
        play(0.6);
        EXPECT_EQ(runningStep(), std::nullopt);
        tap(way);
        EXPECT_FALSE(shows("DialogueLayer"));
        // The guide is still unfinished, so what keeps this silent is that its dialogue has been
        // said already.
        openScreen(GuideDialogueRoute{guide});
        EXPECT_FALSE(shows("DialogueLayer")) << way;
    }
    finish(op_MergeEquip);
    openScreen(GuideDialogueRoute{op_MergeEquip});
    EXPECT_FALSE(shows("DialogueLayer"));
}

/// A tap beside the hole is refused: the hand shakes, and the guide waits on that step.
TEST_F(GuideDirectorTest, ATapBesideTheHoleShakesTheHand) {
    startFarmGuide();
    play(0.1);
    const Node& finger = *currentScene().find("GuideShade")->find("img_finger");
    const auto across = [&finger] { return finger.toScreen({}).x; };
    const double before = across();
    engine().input().touchDown({600, 100});
    engine().input().touchUp({600, 100});
    // Caught in mid-shake; half a second later the hand must be back exactly where it was.
    play(0.05);
    EXPECT_NE(across(), before);
    play(0.5);
    EXPECT_DOUBLE_EQ(across(), before);
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_EQ(runningStep(), (GuideStep{op_BuildFarm, 1}));
}

class LastWordsTest : public GuideDirectorTest {
protected:
    /// Gives what the limited challenge is told.
    const auto& hearLastWordsOn(DevicePlatform platform) {
        startGame(net, Language::English, platform);
        const auto& told = record<ViewEventEnum::event_limit_challenge_stop_chat>(gViewEvent());
        // Thirteen equal dialogues, of which just the last is played: doGuide jumps to step 13,
        // and the tap ends it.
        director().setScript({{op_Gather, {std::vector(13, GuideStepRecord{type_dialogue{}})}}});
        director().doGuide({op_Gather, 13});
        tapAt({320, 600});
        play(1.5);
        return told;
    }
};

TEST_F(LastWordsTest, ReleaseTheChallengeAtOnceOrOnIOSAfterThePushQuestion) {
    const auto silencedThenReleased = ElementsAre(FieldsAre(false, ""), FieldsAre(true, "guideover"));
    EXPECT_THAT(hearLastWordsOn(DevicePlatform::Desktop), silencedThenReleased);

    const auto& told = hearLastWordsOn(DevicePlatform::IOS);
    // told refers to the live record, so the release that the tap brings appears in it without a
    // second call.
    EXPECT_THAT(told, SizeIs(1));
    tap("btn_sure");
    EXPECT_THAT(told, silencedThenReleased);
}

}  // namespace
}  // namespace lantern
