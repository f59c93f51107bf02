/*
 * Feeds synthetic touches, wheel steps and key presses to the engine's router and checks which
 * nodes hear them and in what order. Handlers append a line to a shared list, and the tests
 * compare that list whole, so an extra, missing or misordered event fails them. Emptying the list
 * between steps keeps one step's events out of the next comparison.
 */
#include "engine/ClipNode.h"
#include "engine/Keyboard.h"
#include "tests/engine/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public EngineTest {
protected:
    /// A square of 100 at the origin that notes what it hears.
    Node& pad(Node& parent, const std::string& name, bool swallows = true, bool accepts = true) {
        Node& node = parent.add();
        node.setSize({100, 100});
        node.setSwallowsTouches(swallows);
        // Name and answer are captured by copy because the handler runs long after this call has
        // returned.
        node.setTouchHandler([=, this](const TouchEvent& event) {
            heard_.push_back(name + " " + phaseName(event.phase));
            return accepts;
        });
        return node;
    }

    // Down and up share one point, so no move is reported between them.
    void tap(Vec2 point) {
        input_.touchDown(point);
        input_.touchUp(point);
    }

    InputRouter& input_ = engine_.input();
};

TEST_F(Input, ATouchFallsFromTheTopUntilItIsSwallowed) {
    pad(scene(), "bottom");
    Node& window = pad(scene(), "window");
    // A negative order puts this child beneath its own parent, which swallows the touch before it
    // gets there.
    pad(window, "behind").setZOrder(-1);
    pad(window, "glass", false);
    // Refusing the began event lets the touch fall through despite the swallow flag, and no ended
    // follows.
    pad(window, "refuser", true, false);
    pad(window, "hidden").setVisible(false);

    tap({50, 50});
    EXPECT_THAT(heard_,
                ElementsAre("refuser began", "glass began", "window began", "glass ended", "window ended"));
}

TEST_F(Input, ChildrenWidenTheTargetUnlessTheyAreClippedAway) {
    auto& clip = scene().add<ClipNode>(Rect(0, 0, 250, 100));
    Node& group = pad(clip, "group");
    // The child spans x 200 to 300, outside its parent's own 100. The clip ends at 250, so 220
    // hits the group through the child and 280 hits nothing.
    group.add().align(anchor::bottomLeft, {200, 0}).setSize({100, 100});

    tap({280, 50});
    EXPECT_THAT(heard_, IsEmpty());
    tap({220, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("group began", "group ended"));

    // The hole covers the whole clip, leaving nowhere to touch.
    clip.setClipHole({0, 0, 250, 100});
    tap({220, 50});
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Input, AnAncestorCanFilterATouchOrTakeItOver) {
    Node& list = pad(scene(), "list");
    pad(list, "button");
    // False keeps an event from the button: a touch starting at x 90 goes to the list itself, and
    // a later move to 90 is dropped.
    list.setTouchCapture([&](const TouchEvent& event) {
        if (event.phase == TouchPhase::Moved && event.position.y > 60) list.takeTouch();
        return event.position.x < 80;
    });

    tap({90, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("list began", "list ended"));

    input_.touchDown({50, 50});
    input_.touchMove({90, 50});
    input_.touchMove({50, 55});
    // Lifting at a new point reports a move first. Its y of 70 passes 60, so the list takes over:
    // the button is cancelled and the list hears the move and the end without a began.
    input_.touchUp({50, 70});
    EXPECT_THAT(heard_,
                ElementsAre("button began", "button moved", "button cancelled", "list moved", "list ended"));
}

TEST_F(Input, ANodeThatLeavesUnderTheFingerGetsNoLift) {
    Node& below = pad(scene(), "below");
    Node& closer = pad(scene(), "closer", false);
    closer.setTouchHandler([&](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) {
            // The upper node hears the lift first, so the lower one is gone before its turn and
            // gets a cancel instead.
            below.detach();
            closer.removeSelf();
        }
        return true;
    });
    tap({50, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("below began", "below cancelled"));

    pad(scene(), "old");
    input_.touchDown({50, 50});
    engine_.replaceScene(make<Scene>());
    play(frame);
    input_.touchUp({50, 50});
    EXPECT_THAT(heard_, ElementsAre("old began", "old cancelled"));
}

TEST_F(Input, OnlyMultiTouchNodesHearASecondFinger) {
    pad(scene(), "single");
    pad(scene(), "multi", false).setMultiTouchEnabled(true);
    input_.touchDown({10, 10});
    takeHeard();

    input_.touchDown({50, 50}, 7);
    // The finger went down at 50, 50, hence a move before the removal.
    input_.touchUp({60, 60}, 7);
    input_.touchUp({10, 10});
    EXPECT_THAT(heard_,
                ElementsAre("multi added", "multi moved", "multi removed", "multi ended", "single ended"));
}

TEST_F(Input, TheWheelReachesTheListUnderAButtonPinchesAMapAndStopsAtAWindow) {
    Node& list = scene().add();
    list.setWheelHandler([&](const WheelEvent& event) {
        heard_.push_back(fmt::format("scroll {}", event.steps));
        return true;
    });
    pad(list, "button");
    input_.wheel({50, 50}, -2);
    EXPECT_THAT(takeHeard(), ElementsAre("scroll -2"));

    Node& map = pad(list, "map", false);
    map.setMultiTouchEnabled(true);
    double zoom = 1;
    // A wheel step arrives here as a two-finger pinch. The ratio of new to old finger distance
    // multiplies the zoom, and `at` throws if an event carries fewer than two points.
    map.setTouchHandler([&](const TouchEvent& event) {
        const auto& fingers = event.points;
        zoom *= (fingers.at(0).position - fingers.at(1).position).length() /
                (fingers.at(0).previous - fingers.at(1).previous).length();
        return true;
    });
    input_.wheel({50, 50}, 1);
    EXPECT_NEAR(zoom, 1.08, 0.01);

    pad(scene(), "window");
    input_.wheel({50, 50}, 1);
    EXPECT_NEAR(zoom, 1.08, 0.01);
    // The map kept the wheel from the list, and the pads heard no touches from the pinch.
    EXPECT_THAT(heard_, IsEmpty());
}

struct Field : Node, TextReceiver {
    void insertText(std::string_view typed) override { text += typed; }
    void setComposition(std::string_view) override {}
    void pressKey(EditKey) override {}
    // The full stop marks each loss of focus in the text, so a second or missing call would show.
    void focusLost() override { text += '.'; }

    std::string text;
};

TEST_F(Input, TheBackKeyEndsTypingFirstAndThenGoesToTheTopmostTaker) {
    for (const std::string name : {"screen", "window"})
        scene().add().setKeyHandler([=, this](Key) {
            heard_.push_back(name);
            return true;
        });
    auto& field = scene().add<Field>();
    field.setSize({100, 100});
    Keyboard& keyboard = engine_.keyboard();

    const std::function<void()> endings[] = {
        [&] { input_.pressKey(Key::Back); },
        [&] {
            tap({300, 300});
        },
        [&] { field.setVisible(false); },
    };
    // Hiding comes last because nothing shows the field again.
    for (const auto& end : endings) {
        keyboard.focus(field, field);
        // A tap on the focused field itself must not end typing, or the letter would be missing.
        tap({50, 50});
        keyboard.type("a");
        end();
        play(frame);
        keyboard.type("lost");
    }
    EXPECT_EQ(field.text, "a.a.a.");
    // Back was used up by the keyboard in the first round, so neither key handler heard it.
    EXPECT_THAT(heard_, IsEmpty());
    input_.pressKey(Key::Back);
    EXPECT_THAT(heard_, ElementsAre("window"));
}

}  // namespace
}  // namespace lantern
