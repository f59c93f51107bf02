#pragma once

#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/SpriteFrame.h"

namespace lantern {

/// Pictures to show one after the other.
struct FrameAnimation {
    std::vector<SpriteFrame> frames;
    double secondsPerFrame = 0.1;
};

/// The pictures `prefix` + "01.png", `prefix` + "02.png" and so on: `count` of them, from the number `first`.
std::vector<SpriteFrame> numberedFrames(std::string_view prefix, int count, int first = 1);

/// Plays the animation once on a `Sprite`, which keeps the last frame.
Action animate(FrameAnimation animation);

}  // namespace lantern
