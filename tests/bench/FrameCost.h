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

/// The middle one; 0 of none.
double median(std::vector<double> samples);

/// The finger goes round and round the middle of the screen; the mean of 150 frames.
FrameCost costOfPanning(driver::Session& session);

}  // namespace lantern::bench
