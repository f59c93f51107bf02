#pragma once

#include <functional>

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

/// The finger goes round and round the middle of the screen; the mean of 150 frames.
FrameCost costOfPanning(driver::Session& session);

}  // namespace lantern::bench
