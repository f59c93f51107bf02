#pragma once

#include <string_view>

#include "engine/NineSlice.h"

namespace lantern {

/// Shows how far a scroll view has been dragged. It stays hidden when there is nothing to scroll.
class ScrollBar : public NineSlice {
public:
    enum class Axis { Vertical, Horizontal };

    ScrollBar(std::string_view image, Axis axis);

    void follow(const Rect& view, const Rect& content);
    void fadeAway();

private:
    Axis axis_;
};

}  // namespace lantern
