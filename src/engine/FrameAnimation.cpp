/*
 * Builds a list of numbered pictures and turns such a list into an action that sets a sprite's
 * frame from the elapsed time.
 */
#include "engine/FrameAnimation.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"

namespace lantern {

std::vector<SpriteFrame> numberedFrames(std::string_view prefix, int count, int first) {
    std::vector<SpriteFrame> frames;
    for (int number = first; number < first + count; ++number)
        frames.push_back(engine().pictures().picture(fmt::format("{}{:02}.png", prefix, number)));
    return frames;
}

Action animate(FrameAnimation animation) {
    const double duration = animation.secondsPerFrame * double(animation.frames.size());
    // An empty list or zero frame time ends here, so the player never divides by zero or clamps to
    // `size() - 1` of nothing.
    if (duration <= 0) return delay(0);

    return {duration, [animation = std::move(animation)](ActionRun& run) -> Action::Player {
                return [&animation, &sprite = dynamic_cast<Sprite&>(run.node)](double elapsed) {
                    // With three frames of 0.1 seconds, 0.25 gives index 2; at 0.3 the quotient 3
                    // is clamped to 2.
                    const auto index =
                        std::size_t(std::max(0.0, elapsed + timeTolerance) / animation.secondsPerFrame);
                    sprite.setFrame(animation.frames[std::min(index, animation.frames.size() - 1)]);
                };
            }};
}

}  // namespace lantern
