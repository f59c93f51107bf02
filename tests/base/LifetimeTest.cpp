/*
 * Tests what happens when callbacks change the things that are calling them. Listeners cancel, add
 * or destroy one another in the middle of a dispatch, and timers set themselves again or throw
 * while time advances. Most results are gathered as a string of letters, one per call, so that the
 * order is checked along with the number.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Runtime.h"
#include "base/Subscriptions.h"

namespace lantern {
namespace {

using testing::ElementsAre;

struct Rang {
    int times = 0;
};

TEST(Events, ListenersMayComeAndGoDuringADispatch) {
    EventSource bell;
    Subscriptions kept;
    std::string heard;
    Ticket second;
    // The first ring gives "ac": b is cancelled before its turn, and the new d waits for the next
    // ring. The second gives "acd", with one d, because the d added during that ring waits again.
    kept.listen(bell, [&](const Rang&) {
        heard += 'a';
        second.cancel();
        kept.listen(bell, [&](const Rang&) { heard += 'd'; });
    });
    second = kept.listen(bell, [&](const Rang&) { heard += 'b'; });
    kept.listen(bell, [&](const Rang&) { heard += 'c'; });

    bell.dispatch(Rang{});
    EXPECT_EQ(heard, "ac");
    bell.dispatch(Rang{});
    EXPECT_EQ(heard, "acacd");
}

TEST(Events, FalseStopsTheDispatchAndNewestHearsAlone) {
    EventSource bell;
    Subscriptions kept;
    std::string heard;
    // Returns false for Rang{1}, which stops that dispatch before b and c. Rang{2} passes and adds
    // "bc"; dispatchToNewest then reaches c alone, which makes "bcc".
    kept.listen(bell, [&](const Rang& rang) { return rang.times > 1; });
    kept.listen(bell, [&](const Rang&) { heard += 'b'; });
    kept.listen(bell, [&](const Rang&) { heard += 'c'; });

    bell.dispatch(Rang{1});
    bell.dispatch(Rang{2});
    bell.dispatchToNewest(Rang{1});
    EXPECT_EQ(heard, "bcc");
}

TEST(Events, AListenerMayDestroyItsOwnerAndItsSource) {
    auto clicked = std::make_unique<Signal<int>>();
    auto owner = std::make_unique<Subscriptions>();
    int calls = 0;
    owner->listen(*clicked, [&](int) {
        // Both the subscriptions and the signal are gone when ++calls runs, so the callable has to
        // stay alive until it returns. The second listener must not be called any more.
        owner.reset();
        clicked.reset();
        ++calls;
    });
    owner->listen(*clicked, [&](int) { ++calls; });

    clicked->emit(1);
    EXPECT_EQ(calls, 1);
}

class TimersTest : public testing::Test {
protected:
    // The order counts: runtime is built from clock and home, and timers refers into runtime.
    ManualClock clock;
    TemporaryFolder home;
    Runtime runtime{clock, Files(home.path())};
    Timers& timers = runtime.timers;
};

TEST_F(TimersTest, KeepTimeOverShortFramesAndCatchUpInOrderAfterALongOne) {
    std::string ticks;
    const Subscription second = timers.every(1, [&] { ticks += 's'; });
    const Subscription once = timers.after(3601.5, [&] { ticks += 'o'; });

    // 54,000 frames of 1/15 second make one hour. Rounding in the sums must not cost or add a
    // tick.
    for (int frame = 0; frame < 15 * 3600; ++frame)
        timers.advance(1.0 / 15);
    EXPECT_EQ(ticks.size(), 3600U);

    ticks.clear();
    // Goes from 3600 to 3603 in one step: ticks at 3601, 3602 and 3603 with the single timer at
    // 3601.5 between the first two, hence "soss". That timer is then gone, which leaves a count of
    // 1.
    timers.advance(3);
    EXPECT_EQ(ticks, "soss");
    EXPECT_EQ(timers.count(), 1U);
}

TEST_F(TimersTest, NoDelayMeansTheNextFrame) {
    int runs = 0;
    Subscription next;
    // Sets itself again with no delay. If that ran within the same advance, the loop would never
    // end; so two advances make two runs.
    std::function<void()> again = [&] {
        ++runs;
        next = timers.after(0, again);
    };
    next = timers.after(0, again);

    timers.advance(1);
    timers.advance(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimersTest, AnExceptionIsReportedAndTheOthersStillRun) {
    LogCapture log;
    std::vector<std::string> seen;
    const Subscription reports =
        runtime.onScriptError.connect([&](const std::string& text) { seen.push_back(text); });
    const Subscription broken = timers.after(1, [] { throw std::runtime_error("oops"); });
    const Subscription sound = timers.after(1, [&] { seen.emplace_back("ran"); });

    timers.advance(1);
    // Both timers are due at the same moment and run in the order they were set; the exception of
    // the first reaches onScriptError and does not stop the second.
    EXPECT_THAT(seen, ElementsAre("oops", "ran"));
    EXPECT_EQ(log.takeProblems().size(), 1U);
}

}  // namespace
}  // namespace lantern
