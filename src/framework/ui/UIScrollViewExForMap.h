#pragma once

#include "framework/ui/UIScrollView.h"

namespace lantern {

/// The panel that pans the city ground and the world map.
///
/// What stands on the ground keeps its touches during a drag, the wheel is left to whatever pinches, and a
/// tap never moves the ground, since its owner may be moving it.
class UIScrollViewExForMap : public UIScrollView {
public:
    explicit UIScrollViewExForMap(const Rect& viewRect = {}) : UIScrollView(viewRect) { yieldToContent(); }

protected:
    void tapEnded() override { notify({ScrollEvent::Type::ScrollMoveEnd}); }
};

}  // namespace lantern
