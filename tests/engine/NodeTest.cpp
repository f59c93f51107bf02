/*
 * Checks the node tree, scene changes, screen fitting and timed actions. Tests build nodes below
 * scene(), let time pass with play() or engine_.advance(), and have callbacks append words to the
 * shared heard_. The order of those words is the order of events, and takeHeard() empties the list
 * so that the next stage starts afresh.
 */
#include <stdexcept>

#include "engine/ClipNode.h"
#include "tests/engine/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Nodes : public EngineTest {
protected:
    // The name is captured by value because the hook outlives this call.
    void watch(Node& node, const std::string& name) {
        node.onNodeEvent([this, name](NodeEvent event) {
            if (event == NodeEvent::Enter) heard_.push_back(name + " enter");
            if (event == NodeEvent::Exit) heard_.push_back(name + " exit");
            if (event == NodeEvent::Cleanup) heard_.push_back(name + " cleanup");
        });
    }
};

using Actions = EngineTest;

TEST_F(Nodes, ChildrenSortByOrderThenArrivalAndTheShallowestNameWins) {
    for (const auto& [name, order] : {std::pair{"a", 0}, {"b", -1}, {"c", 0}, {"d", -1}})
        scene().addChild(make(), order).setName(name);
    scene().find("b")->add().setName("c");
    // "a" arrived first, so at order -1 it goes before "b" and "d": a changed order keeps the rank
    // of arrival.
    scene().find("a")->setZOrder(-1);

    for (const NodePtr& child : scene().children())
        heard_.push_back(child->name());
    EXPECT_THAT(heard_, ElementsAre("a", "b", "d", "c"));
    // The "c" nested in "b" comes earlier in the tree, but the scene's direct child is shallower
    // and wins.
    EXPECT_EQ(scene().find("c")->parent(), &scene());
    EXPECT_EQ(scene().find<ClipNode>("c"), nullptr);
    // Adding the scene below its own child would close a loop of parents.
    EXPECT_THROW(scene().find("a")->addChild(shared(scene())), std::invalid_argument);
}

TEST_F(Nodes, PointsPassThroughAnchorScaleAndRotation) {
    Node& arm = scene().add().align(anchor::center, {100, 100});
    arm.setSize({40, 20});
    arm.setScale(2);
    arm.setRotation(90);

    // The point lies 20 right of the centre; scaled by 2 that is 40, and the clockwise quarter
    // turn points it down, from (100, 100) to (100, 60).
    EXPECT_NEAR((arm.toScreen({40, 10}) - Vec2(100, 60)).length(), 0, 1e-9);
    EXPECT_NEAR((arm.fromScreen({100, 60}) - Vec2(40, 10)).length(), 0, 1e-9);
    // The turned node covers x 80 to 120 and y 60 to 140. The next point would be inside only
    // without the rotation.
    EXPECT_TRUE(arm.hitTest({115, 135}));
    EXPECT_FALSE(arm.hitTest({135, 115}));
    // A scale of 0 can't be inverted, so the hit test must answer false even at the anchor.
    arm.setScale(0);
    EXPECT_FALSE(arm.hitTest({100, 100}));
}

TEST_F(Nodes, ANodeRemovedInItsOwnTimerLivesOutTheFrameAndHearsNothingMore) {
    Signal<> news;
    Node& row = scene().add();
    const auto watcher = weak(row);
    row.listen(news, note("news"));
    row.add().every(frame, note("child"));
    row.scheduleUpdate([&](double) {
        row.removeSelf();
        // The second removal must do nothing. The signal after it goes unheard, as removal has
        // already ended the listening.
        row.removeSelf();
        news.emit();
        heard_.push_back(watcher.expired() ? "dead" : "alive");
    });

    play(1);
    // play(1) spans many frames, so a single "child" shows that the child's timer went with its
    // parent.
    EXPECT_THAT(heard_, ElementsAre("child", "alive"));
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(engine_.nodeCount(), 1);
    EXPECT_EQ(runtime_.timers.count(), 0);
}

TEST_F(Nodes, DetachingPausesWhileCleanUpKeepsOnlyWhatIsRetained) {
    const NodePtr panel = make();
    watch(*panel, "panel");
    panel->retainNodeListeners();
    watch(panel->add(), "late");
    scene().addChild(panel).runAction(moveBy(1, {100, 0}));
    play(0.5);
    // Detaching keeps the move halfway: it stays at 50 through the next second and goes on to 70
    // after 0.2 more.
    panel->detach();
    play(1);
    EXPECT_DOUBLE_EQ(panel->position().x, 50);
    EXPECT_THAT(takeHeard(), ElementsAre("late enter", "panel enter", "late exit", "panel exit"));

    scene().addChild(panel);
    play(0.2);
    // Removal drops the action and the child's listener for good, while the panel's own listener
    // is retained. Hence only "panel enter" is heard later and the position stays at 70.
    panel->removeSelf();
    takeHeard();
    scene().addChild(panel);
    play(1);
    EXPECT_DOUBLE_EQ(panel->position().x, 70);
    EXPECT_THAT(takeHeard(), ElementsAre("panel enter"));

    // Gives up the retained listener too, so the removal that follows is silent.
    panel->freeNode();
    panel->removeSelf();
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Nodes, HooksMayRemoveSiblingsAndAncestors) {
    const NodePtr window = make();
    Node& first = window->add();
    Node& second = window->add();
    watch(second, "second");
    // Runs while the window's children are still entering. The second child has not entered yet,
    // so it hears a cleanup but neither enter nor exit.
    first.onNodeEvent([&](NodeEvent) { window->removeSelf(); });

    scene().addChild(window);
    EXPECT_THAT(heard_, ElementsAre("second cleanup"));
    EXPECT_FALSE(second.isRunning());
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Nodes, ScenesChangeAtTheEndOfTheFrameAndTheLastRequestWins) {
    watch(scene(), "old");
    for (const char* name : {"skipped", "new"}) {
        const auto next = make<Scene>();
        watch(*next, name);
        engine_.replaceScene(next);
    }
    // A scene that is replaced before its turn is cleaned up at once, without ever entering; the
    // old one runs on until the frame ends.
    EXPECT_THAT(takeHeard(), ElementsAre("skipped cleanup"));
    play(frame);
    EXPECT_THAT(heard_, ElementsAre("old exit", "old cleanup", "new enter"));
    EXPECT_EQ(engine_.nodeCount(), 1);
}

TEST(ScreenFitting, ATallFrameGainsHeightAndAWideOneBorders) {
    EXPECT_EQ(fitWithBorders({1080, 2160}), Size(640, 1280));
    // Filling the width would give a height of only 853, less than the design's, so the design
    // size is kept and borders fill the rest.
    EXPECT_EQ(fitWithBorders({768, 1024}), designSize);
    EXPECT_EQ(fitFixedWidth({1280, 1280}), Size(640, 640));
    // The height allows a scale of 480 / 960 = 0.5, so the picture is 320 wide and starts at (800
    // - 320) / 2 = 240.
    EXPECT_EQ(OffscreenDisplay({800, 480}).areaFor(designSize), Rect(240, 0, 320, 480));
}

TEST_F(Actions, ASequenceCarriesLeftOverTimeAndEndsExactly) {
    Node& node = scene().add();
    node.runAction(sequence(delay(0.25), together(moveBy(0.5, {100, 0}), fadeOut(0.1)), call(note("done"))));
    play(0.3);
    // The delay ends at 0.25 and hands on 0.05: a tenth of the move, 10, and half of the fade,
    // about 128.
    EXPECT_NEAR(node.position().x, 10, 1e-6);
    EXPECT_NEAR(node.opacity(), 128, 1);
    play(0.5);
    EXPECT_EQ(node.position(), Vec2(100, 0));
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_THAT(heard_, ElementsAre("done"));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, EasingsBendTheWayAndRelativeMovesAddUp) {
    Node& gliding = scene().add();
    Node& bouncing = scene().add();
    gliding.runAction(easeOut(moveBy(0.3, {100, 0})));
    gliding.runAction(moveBy(0.3, {0, 30}));
    bouncing.runAction(easeBackOut(together(moveTo(0.3, {100, 0}), call(note("once")))));
    play(0.1);
    EXPECT_NEAR(gliding.position().x, 50, 1e-6);
    play(0.1);
    // This easing shoots past its target before it settles, and the call inside it must still run
    // only once.
    EXPECT_GT(bouncing.position().x, 100);
    play(0.1);
    EXPECT_NEAR((gliding.position() - Vec2(100, 30)).length(), 0, 1e-9);
    EXPECT_EQ(bouncing.position(), Vec2(100, 0));
    EXPECT_THAT(heard_, ElementsAre("once"));
}

TEST_F(Actions, RepeatsCatchUpAndCanStopThemselves) {
    Node& node = scene().add();
    int ticks = 0;
    // The timer is captured by reference because its id is assigned only after schedule() returns.
    ActionId timer = node.schedule(1, [&] {
        if (++ticks == 5) node.stopAction(timer);
    });
    node.runAction(repeat(rotateBy(1, 10), 3));
    engine_.advance(3.5);
    EXPECT_EQ(ticks, 3);
    // Ten more seconds would bring 13 ticks, but the callback stops its own timer at the fifth.
    engine_.advance(10);
    EXPECT_EQ(ticks, 5);
    EXPECT_DOUBLE_EQ(node.rotation(), 30);

    node.runAction(forever(call(note("frame"))));
    // A repeated action without length runs once a frame instead of looping forever within one.
    play(0.2);
    EXPECT_THAT(heard_, ElementsAre("frame", "frame"));
}

TEST_F(Actions, TheCallsOfOneMomentAllRunThoughTheNodeGoes) {
    // The call after the removal belongs to the same moment and still runs; the delay ends that
    // moment, and the rest is dropped with the node.
    scene().add().runAction(sequence(removeNode(), call(note("unblock")), delay(0.05), call(note("never"))));
    play(1);
    EXPECT_THAT(heard_, ElementsAre("unblock"));
}

TEST_F(Actions, ACallbackThatThrowsIsReportedOnceAndTheRestGoesOn) {
    // Takes whatever arguments come, so it serves both as a tween's step and as a plain call.
    const auto fail = [](auto...) { throw std::runtime_error("boom"); };
    scene().runAction(tween(1, fail));
    scene().runAction(sequence(call(fail), call(note("after"))));
    play(1);
    // The tween would throw in every frame, but it is reported once. The sequence reports its own
    // failure and goes on to the next call.
    EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
    EXPECT_THAT(heard_, ElementsAre("after"));
}

}  // namespace
}  // namespace lantern
