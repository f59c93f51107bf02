/*
 * Steps an engine in fixed frames and feeds touches into its input router, so a test decides when
 * time passes. The touch helpers advance no time themselves; a test that needs frames to run after
 * a touch calls wait.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scene.h"

namespace lantern {

/// An empty scene with a finger to play on it. A test fails on any problem that it does not take from `log`.
class UiTest : public testing::Test {
protected:
    static constexpr double frame = 0.05;

    UiTest() {
        game.replaceScene(make<Scene>());
        wait(frame);
    }
    ~UiTest() override { EXPECT_THAT(log.takeProblems(), testing::IsEmpty()); }

    Scene& scene() { return *game.runningScene(); }
    InputRouter& finger() { return game.input(); }

    void wait(double seconds) {
        // Stopping half a frame early keeps rounding in the sum from adding a frame: wait(0.1)
        // stops at 0.075, so it advances at 0 and at 0.05, twice.
        for (double passed = 0; passed < seconds - frame / 2; passed += frame)
            game.advance(frame);
    }
    void tap(Vec2 point) {
        finger().touchDown(point);
        finger().touchUp(point);
    }
    void tap(const Node& node) { tap(node.screenBox().center()); }
    /// Leaves the finger down.
    void pull(Vec2 from, Vec2 by, int steps = 1) {
        finger().touchDown(from);
        // With four steps, a pull by (40, 0) moves the finger 10, 20, 30 and then 40 from its
        // start.
        for (int step = 1; step <= steps; ++step)
            finger().touchMove(from + by * step / steps);
    }
    void drag(Vec2 from, Vec2 by, int steps = 1) {
        pull(from, by, steps);
        finger().touchUp(from + by);
    }

    template <class T = Node>
    static std::shared_ptr<T> box(Size size) {
        auto node = make<T>();
        node->setSize(size);
        node->align(anchor::bottomLeft, {});
        return node;
    }

    // Declared first, so it is there while the members below are built. The runtime needs the
    // clock and the home path, and the engine needs the runtime, so this order has to stay.
    LogCapture log{LogLevel::Problem};
    TemporaryFolder home;
    ManualClock clock;
    Runtime runtime{clock, Files(home.path())};
    Engine game{runtime};
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - Vec2(x, y)).length() < 1e-3;
}

}  // namespace lantern
