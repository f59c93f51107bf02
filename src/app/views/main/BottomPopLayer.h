#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

struct Notice;

/// One notice above the bottom bar. It fades in and out, takes no touches, and removes itself.
class BottomPopLayer : public LayoutView {
public:
    static constexpr double lifeTime = 3;

    explicit BottomPopLayer(const Notice& notice);
};

}  // namespace lantern
