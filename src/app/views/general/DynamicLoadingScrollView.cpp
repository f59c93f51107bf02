/*
 * Passes pages of rows into a list and keeps their number bounded. A pull past either end notes
 * the tag of the row there and calls that end's listener. When the owner then inserts a page at
 * that end, surplus rows leave the other end and the view scrolls back to the noted row. The noted
 * tags are the state shared between the pull and the insertion, which may come much later.
 */
#include "app/views/general/DynamicLoadingScrollView.h"

#include <algorithm>

namespace lantern {

DynamicLoadingScrollView::DynamicLoadingScrollView(const Options& options)
    : list_(add<UIListView>(options.viewRect, options.direction)),
      saveCount_(options.saveCount.value_or(2 * options.countPerPage)) {
    list_.onScroll([this](const ScrollEvent& event) { scrolled(event); });
}

void DynamicLoadingScrollView::addDynamicScrollViewEvent(EndListener top, EndListener bottom) {
    addTopEventListener(std::move(top));
    addBottomEventListener(std::move(bottom));
}

void DynamicLoadingScrollView::initWithItem(const Page& page) {
    // The page passes through the usual trimming, so one longer than the limit loses its first
    // rows.
    removeAllItems();
    insertItemToBottom(page);
}

void DynamicLoadingScrollView::insertItemToTop(const Page& page, bool update) {
    for (const NodePtr& node : page)
        insert(node, 0);
    removeFromBottom();
    // The exchange uses up the noted tag, so a later insertion without a new pull doesn't scroll
    // back to the same row. Without `update` the tag is kept for a later insertion.
    if (update) keepInView(std::exchange(pendingTop_, std::nullopt), false);
}

void DynamicLoadingScrollView::insertItemToBottom(const Page& page, bool update, bool trim) {
    for (const NodePtr& node : page)
        insert(node, std::nullopt);
    if (trim) removeFromTop();
    if (update) keepInView(std::exchange(pendingBottom_, std::nullopt), true);
}

void DynamicLoadingScrollView::removeFromTop(std::optional<std::size_t> count) {
    for (std::size_t left = rowsToRemove(count); left > 0; --left)
        list_.removeItem(*getAllItems().front());
}

void DynamicLoadingScrollView::removeFromBottom(std::optional<std::size_t> count) {
    for (std::size_t left = rowsToRemove(count); left > 0; --left)
        list_.removeItem(*getAllItems().back());
}

void DynamicLoadingScrollView::removeItemByTag(int tag) {
    if (UIListViewItem* row = getItemByTag(tag)) list_.removeItem(*row);
}

UIListViewItem* DynamicLoadingScrollView::getItemByTag(int tag) const {
    const auto found = std::ranges::find(getAllItems(), tag, &Node::tag);
    return found == getAllItems().end() ? nullptr : found->get();
}

DynamicLoadingScrollView::Info DynamicLoadingScrollView::getScrollViewInfo() const {
    if (getAllItems().empty()) return {};
    return {getItemCount(), getAllItems().front()->tag(), getAllItems().back()->tag()};
}

void DynamicLoadingScrollView::insert(const NodePtr& node, std::optional<std::size_t> pos) {
    // The row takes over its node's tag, since lookups and the end tags read rows, not their
    // contents.
    list_.insertRowView(node, pos).setTag(node->tag());
}

std::size_t DynamicLoadingScrollView::rowsToRemove(std::optional<std::size_t> count) const {
    const std::size_t rows = getItemCount();
    // With a limit of 12, 15 rows give 3 to remove and 5 rows give 0. The inner minimum keeps the
    // unsigned subtraction from wrapping round.
    return count ? std::min(*count, rows) : rows - std::min(saveCount_, rows);
}

void DynamicLoadingScrollView::keepInView(std::optional<int> tag, bool atEnd) {
    list_.reload();
    // The row may be gone by now, trimmed or removed by its owner; then the list stays where the
    // reload left it.
    const UIListViewItem* row = tag ? getItemByTag(*tag) : nullptr;
    if (!row) return;
    if (!atEnd) {
        list_.scrollToItem(*row);
        return;
    }
    const Rect box = row->boundingBox();
    const Rect& view = list_.getViewRect();
    const bool sideways = list_.getDirection() == UIScrollView::DIRECTION_HORIZONTAL;
    // Rows lie at negative heights below the list's top. A row whose lower edge is at -900 in a
    // view 600 high gives an offset of 300, which puts that edge at the view's end.
    list_.setScrollOffset(sideways ? box.right() - view.width : -box.y - view.height);
}

void DynamicLoadingScrollView::scrolled(const ScrollEvent& event) {
    if (event.type == ScrollEvent::Type::ScrollToTopEnd && topListener_) {
        // Noted before the listener is called, since the listener may insert its page at once.
        pendingTop_ = getScrollViewInfo().firstTag;
        topListener_(pendingTop_);
    } else if (event.type == ScrollEvent::Type::ScrollToBottomEnd && bottomListener_) {
        pendingBottom_ = getScrollViewInfo().lastTag;
        bottomListener_(pendingBottom_);
    }
}

}  // namespace lantern
