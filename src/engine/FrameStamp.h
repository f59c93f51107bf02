#pragma once

namespace lantern {

/// When a frame was drawn: how many whole frames came before it, and how many frames of either kind.
struct FrameStamp {
    int whole = 0;
    int drawn = 0;
};

}  // namespace lantern
