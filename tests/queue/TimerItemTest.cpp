/*
 * Tests the countdown timer: it lowers the remaining time in a shared record once a second, moves
 * extra fields along with it and calls its listeners when it stops.
 */
#include "app/models/queue/TimerItem.h"

#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

class TimerItemTest : public ScriptedTest {
protected:
    TimerItemTest() {
        timer->addStopEventListener([this] { ++stops; });
    }

    TimeInfo time = makeTimeInfo(fromText<tutorial::TimeInfoPB>("remaining: 10"));
    std::unique_ptr<TimerItem> timer = std::make_unique<TimerItem>();
    int stops = 0;
};

TEST_F(TimerItemTest, CountsDownWithItsFieldsAndStopsOnce) {
    double load = 100;
    timer->start(time);
    // Starting again replaces the first run, or the record would fall twice as fast. The field
    // gains 2 a second, so ten seconds take it from 100 to 120.
    timer->start(time, {{load, 2, [&](double value) { load = value; }}});
    pass(0.5);
    EXPECT_EQ(time->remaining(), 10);
    pass(0.5);
    EXPECT_EQ(time->remaining(), 9);
    EXPECT_EQ(load, 102);

    pass(30);
    EXPECT_EQ(time->remaining(), 0);
    EXPECT_EQ(load, 120);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimerItemTest, OnlyStopCallsBackAndNeitherWayZeroesTheRecord) {
    timer->start(time);
    timer->removeTime();
    pass(20);
    EXPECT_EQ(stops, 0);

    timer->start(time);
    timer->stop();
    pass(20);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(time->remaining(), 10);
}

TEST_F(TimerItemTest, ItsOwnerMayDropItFromTheCallback) {
    // The timer is destroyed inside its own callback, so it must not touch its members afterwards.
    // The use count of 1 shows that it has let go of the record.
    timer->addStopEventListener([this] { timer.reset(); });
    timer->start(time);
    pass(20);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(time.use_count(), 1);
}

}  // namespace
}  // namespace lantern
