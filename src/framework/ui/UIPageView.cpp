/*
 * Turns a scroll view into one that comes to rest on whole pages. Drags and the wheel end in
 * `turnBy`, which moves through `gotoPage` and tells the listeners only if the page number
 * changed. Adding or removing pages and resizing the view go through `layOutPages`, which jumps to
 * the current page silently.
 */
#include "framework/ui/UIPageView.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

constexpr double turnSeconds = 0.3;
/// The share of a page that a drag must cover to turn it.
constexpr double turningShare = 0.2;

}  // namespace

UIPageView::UIPageView(const Rect& viewRect) : UIScrollView(viewRect, DIRECTION_HORIZONTAL) {
    setWheelHandler([this](const WheelEvent& event) {
        turnBy(event.steps > 0 ? -1 : 1);
        return true;
    });
}

void UIPageView::addPage(NodePtr content) {
    Node& page = getScrollNode().add();
    page.setTag(PAGE_TAG);
    page.addChild(std::move(content)).align(anchor::bottomLeft, {});
    layOutPages();
}

void UIPageView::removeAllPages() {
    getScrollNode().removeAllChildren();
    layOutPages();
}

void UIPageView::gotoPage(int page, bool animated) {
    // Without pages the upper bound is still 0, so `page_` never turns negative.
    page_ = std::clamp(page, 0, std::max(0, getPageCount() - 1));
    getScrollNode().stopAllActions();
    if (!animated) {
        scrollTo(restingPosition());
        return;
    }
    const auto arrive = [this] { notify({ScrollEvent::Type::ScrollMoveEnd}); };
    getScrollNode().runAction(sequence(easeOut(moveTo(turnSeconds, restingPosition())), call(arrive)));
}

Ticket UIPageView::onPageChanged(std::function<void(int)> listener) {
    return listen(pageChanged_, std::move(listener));
}

void UIPageView::setViewRect(const Rect& rect) {
    UIScrollView::setViewRect(rect);
    layOutPages();
}

void UIPageView::scrollAuto() {
    // Positive when the content was dragged left, towards later pages. In a view 300 wide a pull
    // of 80 exceeds 60 and turns the page; a pull of 50 slides back.
    const double pulled = restingPosition().x - getScrollNode().position().x;
    const bool turns = std::abs(pulled) > getViewRect().width * turningShare;
    turnBy(turns ? int(std::copysign(1, pulled)) : 0);
}

Vec2 UIPageView::restingPosition() const {
    return getViewRect().origin() - Vec2(page_ * getViewRect().width, 0);
}

void UIPageView::turnBy(int pages) {
    const int before = page_;
    gotoPage(page_ + pages, true);
    if (page_ != before) pageChanged_.emit(page_);
}

void UIPageView::layOutPages() {
    const Size pageSize = getViewRect().size();
    double x = 0;
    for (const NodePtr& page : getScrollNode().children()) {
        page->setSize(pageSize);
        page->setX(x);
        x += pageSize.width;
    }
    getScrollNode().setSize({x, pageSize.height});
    // Settles at the new page width, and brings `page_` back in range after pages were removed.
    gotoPage(page_);
}

}  // namespace lantern
