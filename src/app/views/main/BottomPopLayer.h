#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

struct Notice;

/// One notice above the bottom bar. It fades in and out, takes no touches, and removes itself.
class BottomPopLayer : public LayoutView {
public:
    static constexpr double lifeTime = 3;

    explicit BottomPopLayer(const Notice& notice);

protected:
    void onEnter() override;

private:
    /// Moves out of the way where it would cover what the player is to tap or read, also on a screen that
    /// opens while it shows; see noticePlace.h.
    void keepClear();

    bool low_;
};

}  // namespace lantern
