/*
 * Measures the processor time that a sandbox kingdom takes on a clock moved by hand. A day is
 * played one second and one poll at a time; the smaller kingdom is then closed, left for a week
 * and started again on the same home folder.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "base/Clock.h"
#include "base/Files.h"
#include "sandbox/Sandbox.h"
#include "tests/bench/figures.h"
#include "tests/bench/kingdomFigures.h"

namespace lantern::bench {
namespace {

constexpr std::int64_t Day = 24 * 3600;

struct Kingdom {
    explicit Kingdom(int lords) : lords(lords) { start(); }

    void start() {
        // The old sandbox is gone before a new one opens the same folder.
        server.reset();
        server =
            std::make_unique<sandbox::Sandbox>(clock, sandbox::Options{.home = home.path(), .lords = lords});
    }

    int lords;
    ManualClock clock;
    TemporaryFolder home;
    // Declared last, so destroyed first, while its clock and folder still stand.
    std::unique_ptr<sandbox::Sandbox> server;
};

/// A virtual day, a poll a second, as the embedded sandbox has it while the game runs.
void measureADay(int lords, double dayGoal, bool eachSecond) {
    Kingdom kingdom(lords);
    double slowest = 0;
    const double day = cpuMillisecondsOf([&] {
        for (std::int64_t second = 0; second < Day; ++second) {
            kingdom.clock.advance(1);
            // Either way there is one poll a second; this one has no time slice and is not timed
            // singly.
            if (!eachSecond) {
                kingdom.server->poll();
                continue;
            }
            // As the game polls it, each frame.
            slowest =
                std::max(slowest, cpuMillisecondsOf([&] { kingdom.server->poll(sandbox::FrameSlice); }));
        }
    });
    print({fmt::format("A virtual day of a kingdom of {} lords", lords), day, "ms", dayGoal});
    if (!eachSecond) return;
    print({"  a virtual second on average", day / Day, "ms", 0.5});
    print({"  the slowest poll", slowest, "ms", 4});

    // Closed before the clock moves, so the week passes without polls and the closing is not
    // timed.
    kingdom.server.reset();
    kingdom.clock.advance(7 * Day);
    print({"Starting the sandbox after a week closed", cpuMillisecondsOf([&] { kingdom.start(); }), "ms",
           1000});
}

}  // namespace

void measureKingdom() {
    measureADay(100, 10'000, true);
    measureADay(1000, 60'000, false);
}

}  // namespace lantern::bench
