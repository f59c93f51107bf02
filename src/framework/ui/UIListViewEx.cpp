/*
 * Keeps cells just for the data near the view and reuses them. Each row's tag is its data index,
 * and the rows stand for a consecutive run of the data; adjustRows() extends or trims that run at
 * both ends as the content moves, drawing cells from pool_ in load() and returning them in
 * recycle(). Until a source is set, the class acts as a plain list.
 */
#include "framework/ui/UIListViewEx.h"

#include <utility>

#include "base/Log.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

UIListViewEx::UIListViewEx(const Rect& viewRect, Direction direction) : UIListView(viewRect, direction) {
    setTouchType(true);
}

void UIListViewEx::setDelegateClass(DataSource source) {
    removeAllItems();
    // Pooled cells were made by the old source and must not be handed its successor's data.
    dropPool();
    source_ = std::move(source);
}

void UIListViewEx::refresh() {
    if (!hasSource()) return UIListView::reload();
    removeAllItemsWithoutGC();
    fillFromStart();
}

void UIListViewEx::reload() {
    if (!hasSource()) return UIListView::reload();
    removeAllItems();
    fillFromStart();
}

void UIListViewEx::refreshData() {
    if (!hasSource()) return;
    const std::size_t count = source_.GetDataArrCount();
    if (getItems().empty() || count == 0) return refresh();

    const bool shrank = endIndex() > count;
    while (getItems().size() > 1 && endIndex() > count)
        recycle(popBack());
    // At least one row stays as a foothold. Rows 10 to 14 with 5 data left shrink to row 10, which
    // becomes 4; adjustRows() can then add those before it.
    if (endIndex() > count) getItems().front()->setTag(int(count - 1));
    // A copy, since setData runs the source's code, which may change the rows.
    for (const ItemPtr& item : std::vector(getItems()))
        redraw(*item);
    adjustRows();
    if (shrank && lengthAfterView() < 0) setScrollOffset(scrollOffset() + lengthAfterView());
}

void UIListViewEx::UpdateOneItemByIndex(std::size_t index) {
    UIListViewItem* item = FindOneItembyIndex(index);
    if (item && index < source_.GetDataArrCount()) redraw(*item);
}

UIListViewItem* UIListViewEx::FindOneItembyIndex(std::size_t index) const {
    if (!hasSource() || index >= endIndex() || index < firstIndex()) return nullptr;
    return getItems()[index - firstIndex()].get();
}

void UIListViewEx::removeAllItemsWithoutGC() {
    while (!getItems().empty())
        recycle(popFront());
    rewind();
}

void UIListViewEx::removeItem(UIListViewItem& item, bool animated) {
    if (hasSource()) return logProblem("UIListViewEx:removeItem() - syncload not support remove");
    UIListView::removeItem(item, animated);
}

void UIListViewEx::setViewRect(const Rect& rect) {
    // One view length of rows is held ready beyond either end, set first for any refill during the
    // base call.
    slack_ = isVertical() ? rect.height : rect.width;
    UIListView::setViewRect(rect);
}

void UIListViewEx::contentMoved() {
    if (hasSource() && !getItems().empty()) adjustRows();
}

void UIListViewEx::notifyRow(const ListEvent& event) {
    if (!hasSource() || event.type != ListEvent::Type::Clicked || !event.item)
        return UIListView::notifyRow(event);

    // Held so that the row outlives whatever the listener does.
    const ItemPtr item = shared(*event.item);
    const auto index = std::size_t(item->tag());
    UIListView::notifyRow({event.type, event.item, index, event.point});
    // The listener may have filled the list anew.
    if (FindOneItembyIndex(index) != item.get() || index >= source_.GetDataArrCount()) return;
    if (const auto clicked = source_.clicked) clicked(*item->getContent(), index, event.point);
}

void UIListViewEx::advance(double /*dt*/) {
    // Glides and spring-backs move the content without telling.
    if (scrollOffset() != adjustedOffset_) contentMoved();
}

void UIListViewEx::onCleanup() {
    // Pooled cells are detached from the content node, so they need their own cleanup.
    dropPool();
}

void UIListViewEx::fillFromStart() {
    setSelfAnimating(true);
    if (source_.GetDataArrCount() == 0) return;
    // trim() looks at the first and last row, so one must exist beforehand.
    pushBack(load(0));
    adjustRows();
}

void UIListViewEx::adjustRows() {
    adjustedOffset_ = scrollOffset();
    const std::size_t count = source_.GetDataArrCount();
    const auto trim = [this] {
        while (canSpare(*getItems().front(), lengthBeforeView()))
            recycle(popFront());
        while (canSpare(*getItems().back(), lengthAfterView()))
            recycle(popBack());
    };

    // Trimming as it goes lets a long jump get by with a handful of cells.
    trim();
    while (lengthAfterView() <= slack_ && endIndex() < count) {
        pushBack(load(endIndex()));
        trim();
    }
    // The last test matters once the data has shrunk: the row to add, firstIndex() - 1, must still
    // exist.
    while (lengthBeforeView() <= slack_ && firstIndex() > 0 && firstIndex() <= count) {
        pushFront(load(firstIndex() - 1));
        trim();
    }
}

bool UIListViewEx::canSpare(const UIListViewItem& item, double lengthBeyondView) const {
    const double length = lengthOf(item) + itemGap();
    const bool restCoversView = lengthBeforeView() + lengthAfterView() > length;
    // The slack must remain after the row is gone: with slack 400 and a length of 60, 461 beyond
    // the view is enough but 460 is not, so a row just added is not dropped again.
    return getItems().size() > 1 && restCoversView && lengthBeyondView - length > slack_;
}

UIListView::ItemPtr UIListViewEx::load(std::size_t index) {
    if (pool_.empty()) pool_.push_back(newItem(source_.GetItem()));
    ItemPtr item = std::move(pool_.front());
    pool_.pop_front();
    // Set first, since redraw() reads the index from the tag.
    item->setTag(int(index));
    redraw(*item);
    return item;
}

void UIListViewEx::redraw(UIListViewItem& item) const {
    Node* cell = item.getContent();
    if (!cell) return logProblem("ERROR! UIListViewEx load nil item");
    source_.setData(*cell, std::size_t(item.tag()));
    // New data may change the cell's size, so the row is fitted afterwards.
    item.fitContent();
}

void UIListViewEx::recycle(ItemPtr item) {
    // A click that arrived later would act on whatever the cell shows by then.
    UIPushButton::dropPendingClicks(*item);
    pool_.push_back(std::move(item));
}

void UIListViewEx::dropPool() {
    for (const ItemPtr& item : std::exchange(pool_, {}))
        item->removeSelf();
}

}  // namespace lantern
