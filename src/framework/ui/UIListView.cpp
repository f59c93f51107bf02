/*
 * Places rows end to end by their distance from the list's start and scrolls them by moving the
 * content node. Rows enter through adopt() and leave through release(), while headOffset_ and
 * tailOffset_ mark where the held rows begin and where the next would go. layOut() recomputes the
 * places from headOffset_; the push and pop methods adjust one end and leave the other rows alone,
 * so a subclass can hold just part of a long list. Clicks and visibility changes are worked out
 * from scroll events in notify() and leave through notifyRow().
 */
#include "framework/ui/UIListView.h"

#include <algorithm>
#include <utility>

namespace lantern {
namespace {

constexpr double slideSeconds = 0.2;
/// Between the view's top and the line that says the list is empty.
constexpr double emptyNoticeMargin = 40;

Vec2 contentAlignment(UIListView::Alignment alignment) {
    switch (alignment) {
        case UIListView::ALIGNMENT_LEFT: return anchor::left;
        case UIListView::ALIGNMENT_RIGHT: return anchor::right;
        case UIListView::ALIGNMENT_TOP: return anchor::top;
        case UIListView::ALIGNMENT_BOTTOM: return anchor::bottom;
        default: return anchor::center;
    }
}

// Tests the scroll direction alone, so a point beside a narrow row counts, while one on the border
// between two rows belongs to neither.
bool holdsStrictly(const Rect& box, Vec2 point, bool vertical) {
    return vertical ? point.y > box.y && point.y < box.top() : point.x > box.x && point.x < box.right();
}

}  // namespace

UIListView::UIListView(const Rect& viewRect, Direction direction) : UIScrollViewEx(viewRect, direction) {
    setTouchType(false);
    rewind();
}

UIListView::~UIListView() {
    // Rows are shared and may outlive the list, so their pointer back to it is cleared.
    for (const ItemPtr& item : items_)
        item->list_ = nullptr;
}

UIListViewItem& UIListView::insertRowView(NodePtr content, std::optional<std::size_t> pos) {
    return addItem(newItem(std::move(content)), pos);
}

UIListViewItem& UIListView::addItem(ItemPtr item, std::optional<std::size_t> pos) {
    UIListViewItem& added = *item;
    // A row put between others shifts those after it, so all are laid out; an appended row
    // disturbs none.
    if (pos && *pos < items_.size()) {
        adopt(std::move(item), *pos);
        layOut();
    } else {
        pushBack(std::move(item));
    }
    return added;
}

void UIListView::removeItem(UIListViewItem& item, bool animated) {
    const auto pos = getItemPos(item);
    if (!pos) return;
    release(*pos)->removeSelf();
    if (animated) {
        slideRows();
        return;
    }
    layOut();
    elasticScroll();
}

void UIListView::removeAllItems() {
    while (!items_.empty())
        release(items_.size() - 1)->removeSelf();
    rewind();
}

void UIListView::reload() {
    rewind();
}

std::optional<std::size_t> UIListView::getItemPos(const UIListViewItem& item) const {
    const auto found = std::ranges::find(items_, &item, &ItemPtr::get);
    if (found == items_.end()) return std::nullopt;
    return found - items_.begin();
}

void UIListView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    layOut();
}

void UIListView::setItemGap(double gap) {
    gap_ = gap;
    layOut();
}

void UIListView::setViewRect(const Rect& rect) {
    // Read first, because the offset is measured against the view rectangle about to change.
    const double offset = scrollOffset();
    UIScrollViewEx::setViewRect(rect);
    layOut();
    setScrollOffset(offset);
    showWhetherEmpty();
}

void UIListView::setEmptyNotice(NodePtr notice) {
    if (emptyNotice_) emptyNotice_->removeSelf();
    emptyNotice_ = std::move(notice);
    if (emptyNotice_) addChild(emptyNotice_);
    showWhetherEmpty();
}

void UIListView::showWhetherEmpty() {
    if (!emptyNotice_) return;
    const Rect view = getViewRect();
    emptyNotice_->align(anchor::top, {view.x + view.width / 2, view.top() - emptyNoticeMargin});
    emptyNotice_->setVisible(items_.empty());
}

double UIListView::scrollOffset() const {
    const Vec2 moved = getScrollNode().position() - contentPositionAt(0);
    return isVertical() ? moved.y : -moved.x;
}

void UIListView::setScrollOffset(double offset) {
    getScrollNode().stopAllActions();
    scrollTo(contentPositionAt(offset));
    // The first jump may overshoot, so the correction is read after it.
    scrollTo(getScrollNode().position() + correction());
}

void UIListView::scrollToItem(const UIListViewItem& item) {
    // Rows lie below the content's origin: a row 120 from the start has its top at y -120.
    setScrollOffset(isVertical() ? -item.boundingBox().top() : item.position().x);
}

void UIListView::notify(const ScrollEvent& event) {
    if (event.type == ScrollEvent::Type::Clicked) sendClick(event.point);
    if (event.type == ScrollEvent::Type::Moved && listener_) sendVisibilityChanges();
    UIScrollViewEx::notify(event);
}

void UIListView::notifyRow(const ListEvent& event) {
    // Runs a copy, since the listener may replace itself through onTouch() during the call.
    if (const ListListener listener = listener_) listener(event);
}

double UIListView::viewLength() const {
    return isVertical() ? getViewRect().height : getViewRect().width;
}

double UIListView::lengthOf(const UIListViewItem& item) const {
    return isVertical() ? item.getItemSize().height : item.getItemSize().width;
}

double UIListView::rowsLength() const {
    double length = 0;
    for (const ItemPtr& item : items_)
        length += lengthOf(*item);
    return length + gap_ * double(std::max<std::ptrdiff_t>(0, std::ssize(items_) - 1));
}

double UIListView::lengthBeforeView() const {
    return scrollOffset() - headOffset_;
}

double UIListView::lengthAfterView() const {
    // tailOffset_ includes a gap after the last row. Three rows of 50 with gap 10 give 180;
    // scrolled by 20 in a view of 100, 180 - 10 - 20 - 100 = 50 remain.
    return tailOffset_ - gap_ - scrollOffset() - viewLength();
}

void UIListView::pushFront(ItemPtr item) {
    headOffset_ -= lengthOf(*item) + gap_;
    place(adopt(std::move(item), 0), headOffset_);
}

void UIListView::pushBack(ItemPtr item) {
    const double offset = tailOffset_;
    tailOffset_ += lengthOf(*item) + gap_;
    place(adopt(std::move(item), items_.size()), offset);
}

UIListView::ItemPtr UIListView::popFront() {
    // The list must not be empty, and the row must still have the length it was laid out with, or
    // headOffset_ drifts from the rows that stay.
    ItemPtr item = release(0);
    headOffset_ += lengthOf(*item) + gap_;
    item->detach();
    return item;
}

UIListView::ItemPtr UIListView::popBack() {
    ItemPtr item = release(items_.size() - 1);
    tailOffset_ -= lengthOf(*item) + gap_;
    item->detach();
    return item;
}

void UIListView::swapItems(std::size_t first, std::size_t second) {
    std::swap(items_[first], items_[second]);
    layOut();
}

void UIListView::layOut() {
    // Starts at headOffset_, not 0, so a partly held list keeps its place. Heights 50 and 30 with
    // gap 10 from 0 give offsets 0 and 60 and a tail of 100.
    tailOffset_ = headOffset_;
    for (const ItemPtr& item : items_) {
        place(*item, tailOffset_);
        tailOffset_ += lengthOf(*item) + gap_;
    }
}

void UIListView::rewind() {
    headOffset_ = 0;
    layOut();
    getScrollNode().stopAllActions();
    getScrollNode().setPosition(contentPositionAt(0));
}

UIListViewItem& UIListView::adopt(ItemPtr item, std::size_t pos) {
    item->list_ = this;
    // The first look at a row just records its visibility; sendVisibilityChanges() reports from
    // the second on.
    item->visibility_ = UIListViewItem::Visibility::Unknown;
    items_.insert(items_.begin() + std::ptrdiff_t(pos), item);
    showWhetherEmpty();
    return getScrollNode().addChild(std::move(item));
}

// Leaves the row among the content node's children; the caller goes on to removeSelf() or
// detach().
UIListView::ItemPtr UIListView::release(std::size_t pos) {
    ItemPtr item = std::move(items_[pos]);
    items_.erase(items_.begin() + std::ptrdiff_t(pos));
    item->list_ = nullptr;
    showWhetherEmpty();
    return item;
}

Vec2 UIListView::arrange(UIListViewItem& item, double offset) const {
    const Size view = getViewRect().size();
    const double length = lengthOf(item);
    // A slide still running would carry the row away from its new place.
    item.stopAction(item.slide_);
    item.arrange(isVertical() ? Size(view.width, length) : Size(length, view.height),
                 contentAlignment(alignment_));
    return isVertical() ? Vec2(0, -offset - length) : Vec2(offset, -view.height);
}

void UIListView::place(UIListViewItem& item, double offset) const {
    item.setPosition(arrange(item, offset));
}

void UIListView::slideRows() {
    tailOffset_ = headOffset_;
    for (const ItemPtr& item : items_) {
        // A row that changes its height keeps its top edge.
        const double top = item->boundingBox().top();
        const Vec2 target = arrange(*item, tailOffset_);
        item->setY(top - item->size().height);
        item->slide_ = item->runAction(moveTo(slideSeconds, target));
        tailOffset_ += lengthOf(*item) + gap_;
    }
    // A change during a slide starts it over, and the earlier finish would call layOut() and cut
    // the new slide short.
    stopAction(settle_);
    settle_ = performWithDelay(slideSeconds, [this] {
        layOut();
        elasticScroll();
    });
}

void UIListView::itemResized() {
    if (isRunning()) {
        slideRows();
    } else {
        layOut();
    }
}

// Scrolling onwards moves the content up or left: for a view of 300 by 400 at the origin, offset
// 50 gives (0, 450) when vertical and (-50, 400) when horizontal. scrollOffset() is the inverse.
Vec2 UIListView::contentPositionAt(double offset) const {
    const Vec2 corner(getViewRect().x, getViewRect().top());
    return corner + (isVertical() ? Vec2(0, offset) : Vec2(-offset, 0));
}

void UIListView::sendClick(Vec2 screenPoint) {
    const Vec2 point = getScrollNode().fromScreen(screenPoint);
    for (std::size_t pos = 0; pos < items_.size(); ++pos) {
        const Rect box = items_[pos]->boundingBox();
        if (!holdsStrictly(box, point, isVertical())) continue;
        notifyRow({ListEvent::Type::Clicked, items_[pos].get(), pos, point - box.origin()});
        return;
    }
    notifyRow({ListEvent::Type::Clicked});
}

void UIListView::sendVisibilityChanges() {
    using enum UIListViewItem::Visibility;
    // The view rectangle is in the parent's space and the row boxes in the content's, hence the
    // inverse transform.
    const Rect view = getScrollNode().transformToParent().inverse().apply(getViewRect());
    // A listener may add or remove rows.
    for (std::size_t pos = 0; pos < items_.size(); ++pos) {
        UIListViewItem& item = *items_[pos];
        const Rect box = item.boundingBox();
        auto now = box.intersects(view) ? Partly : Outside;
        if (view.containsPoint(box.origin()) && view.containsPoint({box.right(), box.top()})) now = Inside;
        // Stored before the listener runs, so a nested call does not report the same change again.
        const auto before = std::exchange(item.visibility_, now);
        if (before == Unknown || before == now) continue;
        if (now == Inside) notifyRow({ListEvent::Type::ItemAppear, &item, pos});
        if (now == Partly) notifyRow({ListEvent::Type::ItemAppearChange, &item, pos});
        if (now == Outside) notifyRow({ListEvent::Type::ItemDisappear, &item, pos});
    }
}

}  // namespace lantern
