#pragma once

#include <vector>

#include "framework/ui/LayoutView.h"

namespace lantern {

struct Notice;

/// One notice above the bottom bar. It fades in and out, takes no touches, and removes itself.
class BottomPopLayer : public LayoutView {
public:
    static constexpr double lifeTime = 3;

    explicit BottomPopLayer(const Notice& notice);

    /// Moves up, out of the way, where it would cover what the player is to tap; see noticePlace.h.
    void keepClearOf(const std::vector<Rect>& places);

private:
    bool low_;
};

}  // namespace lantern
