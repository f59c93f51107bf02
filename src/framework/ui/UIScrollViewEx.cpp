/*
 * Measures the scrollable content as the union of the child boxes under the content node, carried
 * into the space of that node's parent.
 */
#include "framework/ui/UIScrollViewEx.h"

namespace lantern {

UIScrollViewEx::UIScrollViewEx(const Rect& viewRect, Direction direction)
    : UIScrollView(viewRect, direction) {
    setTouchType(true);
}

Rect UIScrollViewEx::getScrollNodeRect() const {
    Rect extent;
    for (const NodePtr& child : getScrollNode().children())
        extent = extent.united(child->boundingBox());
    return getScrollNode().transformToParent().apply(extent);
}

}  // namespace lantern
