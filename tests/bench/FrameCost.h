#pragma once

#include <functional>
#include <vector>

namespace lantern::driver {
class Session;
}

namespace lantern::bench {

/// In milliseconds of CPU time.
struct FrameCost {
    /// The game's own share, which a graphics card does not take over.
    double beforeRasterising = 0;
    double whole = 0;
    /// Of both, what the embedded sandbox did: the server's work, which only here shares the game's process.
    double serving = 0;
};

/// Plays and draws one frame that begins with `input`.
FrameCost showFrame(
    driver::Session& session, const std::function<void()>& input = [] {});

/// A frame's cost to the game, before rasterising and without the embedded sandbox's share: the server's
/// catch-up once a second and the lords acting on their clock would fall into the timed frames of one case
/// and not of another.
double gameCost(const FrameCost& frame);

/// Plays frames until the clock has passed its next whole second. Countdowns write their text anew at
/// their own moment of each second, and a frame that meets one carries that work as well; every timed
/// frame that follows this meets the same ones in every case.
void waitForTheSecond(driver::Session& session);

/// From `open` at the start of a second until the dearest of the first frames, as for any screen, to the
/// game alone: the once-a-second updates of the city and the header fall outside it alike in every case.
double costOfOpeningOnTheSecond(driver::Session& session, const std::function<void()>& open);

/// The middle one; 0 of none.
double median(std::vector<double> samples);

/// What one list costs to show: opening it, or the frame its rows arrive in, and a frame of scrolling it.
struct ListCost {
    double opening = 0;
    double scrolling = 0;
};

/// How many turns a short and a long list take, after one of each, in every case that holds one against the
/// other: enough that a median is not swayed by a few busy moments of a shared machine.
inline constexpr int listTurns = 15;

/// The median of the short case's cost, and that of the long case's as multiples of it.
struct TurnFigure {
    double shortCase = 0;
    double multiple = 0;
};

/// As `takeTurns` below, for a case that has one cost.
TurnFigure takeTurnsOfOne(int turns, const std::function<double(bool isLong)>& measure);

/// The medians of the short list's costs and of the long list's, and the long list's as multiples.
struct TurnFigures {
    ListCost shortList;
    ListCost longList;
    ListCost multiple;
};

/// After one of each, untimed, that loads what every later one finds loaded, the short and the long list
/// take `turns` turns. A multiple is the median over the turns of the long list's cost over that of the short
/// list just before it: the load of the moment, which on a shared machine changes from one second to the
/// next, falls on both alike, and a turn that a busy moment made dearer decides nothing.
TurnFigures takeTurns(int turns, const std::function<ListCost(bool isLong)>& measure);

/// The finger goes round and round the middle of the screen; the mean of 150 frames.
FrameCost costOfPanning(driver::Session& session);

}  // namespace lantern::bench
