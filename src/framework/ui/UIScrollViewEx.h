#pragma once

#include "framework/ui/UIScrollView.h"

namespace lantern {

/// A scroll view whose content ends where the content node's children do, whatever size that node has.
/// A touch must begin on them.
class UIScrollViewEx : public UIScrollView {
public:
    explicit UIScrollViewEx(const Rect& viewRect = {}, Direction direction = DIRECTION_BOTH);

    Rect getScrollNodeRect() const override;
};

}  // namespace lantern
