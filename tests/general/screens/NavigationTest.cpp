/*
 * Checks the navigation controller by the hooks that its screens run. Screens that write each hook
 * into a shared log are pushed, covered, closed and popped, and the tests compare the log with the
 * exact order expected. Reading the log empties it, so each comparison covers just the steps since
 * the last reading. Further tests cover the back key, routes that open screens or windows, and the
 * gold shown in the navigation bar.
 */
#include "app/constant/objectCateID.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/general/TopLayer.h"
#include "app/controllers/general/WaitingView.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;
using BackAtMain = ViewEventEnum::event_navigation_controller_pop_to_root;

// Writes its title and the hook's name into the log on each hook. The log is shared, so a screen
// that outlives the fixture's own pointer can still write to it.
class NotingScreen : public SimpleControllerBase {
public:
    NotingScreen(std::string name, std::shared_ptr<Lines> lines) : lines_(std::move(lines)) {
        setTitle(std::move(name));
    }

    // Runs inside viewDidLoad, while the push of this screen is still under way, so a test can
    // close or cover the screen at that point.
    std::function<void()> whenLoaded;

private:
    void note(const std::string& hook) { lines_->push_back(title() + " " + hook); }
    void bindWidget() override { note("bind"); }
    void viewDidLoad() override {
        note("load");
        if (whenLoaded) whenLoaded();
    }
    void viewDidAppear() override { note("appear"); }
    void viewDidDisappear() override { note("disappear"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void onCleanup() override { note("cleanup"); }

    std::shared_ptr<Lines> lines_;
};

class NavigationTest : public ScreenTest {
protected:
    NotingScreen& push(const std::string& name) { return *pushScreen<NotingScreen>(name, lines_); }
    // Hands over the lines and leaves the log empty. Calling it without using the result throws
    // away the lines of the setup.
    Lines heard() { return std::exchange(*lines_, {}); }

    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};

TEST_F(NavigationTest, RunsTheHooksInOrderAndAnnouncesTheReturnOnce) {
    const auto& returns = record<BackAtMain>(gViewEvent());
    push("A");
    EXPECT_THAT(heard(), ElementsAre("A bind", "A load", "A appear", "A enter"));
    push("B");
    // A covered screen gets exit but no disappear, which comes when it leaves the stack.
    EXPECT_THAT(heard(), ElementsAre("A exit", "B bind", "B load", "B appear", "B enter"));

    tap("btn_return");
    // The screen below enters again before the popped one runs its last hooks.
    EXPECT_THAT(heard(), ElementsAre("A enter", "B disappear", "B exit", "B cleanup"));
    EXPECT_EQ(textOf("lab_title"), "A");
    // Going back from B to A is not a return to the main screen, so nothing is announced yet.
    EXPECT_THAT(returns, IsEmpty());

    push("C");
    heard();
    popToMain();
    // The stack is already empty here; the second call must add neither hooks nor another
    // announcement.
    popToMain();
    // A was covered and so has no exit of its own; C, which was running, exits first. The screens
    // are then cleaned up from the bottom of the stack upwards.
    EXPECT_THAT(heard(), ElementsAre("C exit", "A disappear", "A cleanup", "C disappear", "C cleanup"));
    EXPECT_EQ(returns.size(), 1u);
    EXPECT_FALSE(shows("btn_return"));
}

TEST_F(NavigationTest, ACoveredScreenClosesItselfAndOutlivesItsOwnCallback) {
    push("A");
    NotingScreen& middle = push("B");
    NotingScreen& top = push("C");
    const auto gone = weak(middle);
    heard();

    middle.close();
    middle.close();
    // B was covered, so closing it gives no exit, and the second close adds nothing.
    EXPECT_THAT(heard(), ElementsAre("B disappear", "B cleanup"));
    // The closed screen has to live until the next frame, since close may be called from one of
    // its own callbacks.
    EXPECT_FALSE(gone.expired());
    EXPECT_EQ(top.parentViewController()->title(), "A");
    EXPECT_EQ(textOf("lab_title"), "C");
    play(0);
    EXPECT_TRUE(gone.expired());
}

TEST_F(NavigationTest, AScreenMayCloseOrBeCoveredWhileItLoads) {
    push("A");
    const auto quitter = make<NotingScreen>("B", lines_);
    // Refers to the local pointer instead of copying it: a copy stored in the screen would make
    // the screen own itself and never be freed.
    quitter->whenLoaded = [&] { quitter->close(); };
    navigation().pushViewController(quitter);
    EXPECT_TRUE(navigation().topViewController()->isRunning());
    EXPECT_EQ(textOf("lab_title"), "A");

    const auto forwarder = make<NotingScreen>("C", lines_);
    forwarder->whenLoaded = [&] { push("D"); };
    navigation().pushViewController(forwarder);
    // D was pushed during C's load, so the rest of C's push must not set C running on top of it.
    EXPECT_FALSE(forwarder->isRunning());
    EXPECT_EQ(textOf("lab_title"), "D");
    pressBack();
    EXPECT_TRUE(forwarder->isRunning());
}

TEST_F(NavigationTest, TheBackKeyReachesOnlyWhatIsTopmostAndWaitsForTheBlocker) {
    push("A");
    // Opened before B is pushed, yet it stays above B and is the first to get the back key.
    openWindow<SimpleTipWindow>({.content = "older, but on top"});
    push("B");

    WaitingView::startWaiting();
    // Dropped because of the blocker, and not kept for later: after stopWaiting it takes a new
    // press to close the window.
    pressBack();
    EXPECT_TRUE(shows("lab_tip"));
    WaitingView::stopWaiting();

    pressBack();
    EXPECT_FALSE(shows("lab_tip"));
    // The press that closed the window must not pop B as well.
    EXPECT_EQ(navigation().depth(), 2u);
    pressBack();
    EXPECT_EQ(navigation().depth(), 1u);
}

TEST_F(NavigationTest, AKeptScreenPushedAgainRunsItsHooksAgainAndKeepsNoListenerOfBefore) {
    struct Heard {};
    const auto kept = make<NotingScreen>("K", lines_);
    kept->keepAfterPop();
    int heardTimes = 0;
    kept->whenLoaded = [&] { kept->listen(gViewEvent(), [&](const Heard&) { ++heardTimes; }); };
    push("A");
    // Counted with A already open, so that A's own listeners belong to the baseline.
    const std::size_t before = gViewEvent().listenerCount();

    for (int round = 0; round < 3; ++round) {
        gNavigationController()->pushViewController(kept);
        heard();
        tap("btn_return");
        // There is no cleanup line, unlike for an ordinary screen: keepAfterPop leaves the popped
        // screen usable for the next round.
        EXPECT_THAT(heard(), ElementsAre("A enter", "K disappear", "K exit")) << round;
        EXPECT_EQ(gViewEvent().listenerCount(), before) << round;
    }
    gNavigationController()->pushViewController(kept);
    EXPECT_THAT(heard(), ElementsAre("A exit", "K bind", "K load", "K appear", "K enter"));
    gViewEvent().dispatch(Heard{});
    // K has listened four times by now, once for each load; a count above one would mean that
    // listeners of earlier rounds were still there.
    EXPECT_EQ(heardTimes, 1);
    pressBack();
    EXPECT_EQ(textOf("lab_title"), "A");
    // Popping does not clean up a kept screen, so the test has to do it.
    kept->cleanup();
}

TEST_F(NavigationTest, LeavingTheSceneEndsEveryScreen) {
    push("A");
    push("B");
    heard();
    stage().showScene(make<Scene>());
    play(0);
    // Only B was running, so only B exits; neither screen gets a disappear when the whole scene
    // goes.
    EXPECT_THAT(heard(), ElementsAre("B exit", "A cleanup", "B cleanup"));
    EXPECT_EQ(gNavigationController(), nullptr);
    // The one node left is the new scene itself.
    EXPECT_EQ(engine().nodeCount(), 1u);
}

struct NamedRoute {
    std::string name;
};
struct TipRoute {};
// Nothing is registered for this route, so that the lookups below fail.
struct AbsentRoute {};

TEST_F(NavigationTest, RoutesOpenScreensAndWindowsAndSayWhenTheyLeadNowhere) {
    screenRegistry().add<NamedRoute>(
        [&](const NamedRoute& route) { return make<NotingScreen>(route.name, lines_); });
    screenRegistry().add<TipRoute>(
        [](const TipRoute&) { return make<SimpleTipWindow>(SimpleTipWindow::Options{.content = "Hello"}); });

    EXPECT_FALSE(openScreen(AbsentRoute{}));
    EXPECT_EQ(makeWidget(AbsentRoute{}), nullptr);
    // One line comes from openScreen and one from makeWidget.
    EXPECT_EQ(log.count("no screen for AbsentRoute"), 2);

    EXPECT_TRUE(openScreenOnce(NamedRoute{"Barracks"}));
    // Refused by the type of the route, although its name differs from that of the open one.
    EXPECT_FALSE(openScreenOnce(NamedRoute{"Again"}));
    EXPECT_EQ(textOf("lab_title"), "Barracks");
    EXPECT_TRUE(openScreen(TipRoute{}));
    EXPECT_EQ(textOf("lab_tip"), "Hello");
    // The tip opened as a window and does not count as a screen on the stack.
    EXPECT_EQ(navigation().depth(), 1u);

    popToMain();
    EXPECT_FALSE(isScreenOpen<NamedRoute>());
}

using NavigationBarTest = SandboxScreenTest;

TEST_F(NavigationBarTest, FollowsTheGoldAlsoWhileNoScreenIsOpen) {
    enterGame();
    setOwned(objectCateID::GOLD, 2450);
    play(3);
    pushScreen<SimpleControllerBase>()->setTitle("Items");
    EXPECT_EQ(textOf("lab_gold"), "2,450");

    // Taken before the event, whose effect adds nodes for a while; the same count at the end shows
    // that they were all removed.
    const std::size_t nodes = engine().nodeCount();
    gViewEvent().dispatch(ViewEventEnum::event_huodejinbi_tiaodong{});
    play(0.25);
    shot("navigation_bar");
    play(2);
    EXPECT_EQ(engine().nodeCount(), nodes);
}

}  // namespace

}  // namespace lantern
