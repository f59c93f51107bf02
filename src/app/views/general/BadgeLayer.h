#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The red count on a button or tab, anchored at its centre. It bobs now and then to catch the eye.
class BadgeLayer : public LayoutView {
public:
    BadgeLayer();

    /// Shows 99 at the most, and no number below 0.
    void setCount(int count);

    /// Keeps one badge on `host`, this far inside its top right corner, while the count is above 0.
    static void showOn(Node& host, int count, Vec2 inset = {8, 8});
};

}  // namespace lantern
