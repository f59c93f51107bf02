/*
 * Keeps a window of rows loaded around the view and moves it along the source as the player
 * scrolls. `reload` fills from index 1; after that a periodic check in `advance` loads or unloads
 * rows at both ends through `adjust`. Each loaded row has a record of its index and tag, held in
 * the same order as the rows, and a change to one must be matched in the other. Requests go
 * through the delegate, which by default forwards to the separate listeners.
 */
#include "app/views/general/AsyncLoadListView.h"

#include <algorithm>

#include "base/Log.h"

namespace lantern {

namespace {

constexpr int framesPerCheck = 15;

}  // namespace

AsyncLoadListView::AsyncLoadListView(const Rect& viewRect, Direction direction)
    : UIListView(viewRect, direction) {
    // The listeners are looked up at each call, so they may be set after construction.
    // `setDelegate` replaces these forwarders, and the listeners are then no longer asked.
    delegate_.count = [this] { return count_ ? count_() : 0; };
    delegate_.cell = [this](const Request& request) { return ask(request); };
    setSelfAnimating(true);
}

void AsyncLoadListView::reload() {
    removeAllItems();
    const int count = getItemCount();
    // Stops once more than one view's length lies past the view, at the end of the source, or at
    // the first entry that can't be had.
    for (int index = 1; index <= count && lengthAfterView() <= viewLength(); ++index)
        if (!load({.index = index})) break;
}

void AsyncLoadListView::removeItem(Tag tag) {
    if (UIListViewItem* item = getItemByTag(tag)) removeItem(*item);
}

void AsyncLoadListView::removeItem(UIListViewItem& item, bool animated) {
    const auto pos = getItemPos(item);
    if (!pos) return;
    // The entries after it move up in the source too.
    for (auto later = loaded_.erase(loaded_.begin() + std::ptrdiff_t(*pos)); later != loaded_.end(); ++later)
        --later->index;
    UIListView::removeItem(item, animated);
    if (delegate_.unloadCell) delegate_.unloadCell(std::nullopt);
}

void AsyncLoadListView::removeAllItems() {
    loaded_.clear();
    UIListView::removeAllItems();
}

UIListViewItem* AsyncLoadListView::getItemByTag(Tag tag) const {
    // If two loaded rows share a tag, the first is found.
    const auto found = std::ranges::find(loaded_, tag, &Loaded::tag);
    return found == loaded_.end() ? nullptr : getItems()[std::size_t(found - loaded_.begin())].get();
}

int AsyncLoadListView::getItemCount() const {
    return delegate_.count ? delegate_.count() : 0;
}

void AsyncLoadListView::advance(double /*dt*/) {
    if (++frames_ < framesPerCheck) return;
    frames_ = 0;
    // An empty list starts over at each check, which is how it fills once the source has entries.
    if (loaded_.empty()) {
        logInfo("ERROR items count is 0");
        reload();
        return;
    }
    for (bool changed = true; changed;) {
        changed = adjust(End::Front);
        // `adjust` stands before the `||` so that the back is handled even when the front has
        // changed.
        changed = adjust(End::Back) || changed;
    }
}

void AsyncLoadListView::notify(const ScrollEvent& event) {
    // Owners load more on the events of a spring-back; coming to rest says nothing to them.
    if (event.type != ScrollEvent::Type::ScrollMoveEnd) UIListView::notify(event);
}

std::optional<AsyncLoadListView::Entry> AsyncLoadListView::ask(const Request& request) const {
    // The first fill asks by index; later requests ask by the neighbour's tag, and the listeners
    // don't see the index.
    if (!request.neighbour) return init_ ? init_(request.index) : std::nullopt;
    const NeighbourListener& listener = request.before ? before_ : behind_;
    return listener ? listener(*request.neighbour) : std::nullopt;
}

bool AsyncLoadListView::load(const Request& request) {
    const auto entry = delegate_.cell ? delegate_.cell(request) : std::nullopt;
    // Returns before either sequence is touched, so a refused request leaves them in step.
    if (!entry || !entry->node) return false;
    if (request.before) {
        loaded_.push_front({request.index, entry->tag});
        pushFront(newItem(entry->node));
    } else {
        loaded_.push_back({request.index, entry->tag});
        pushBack(newItem(entry->node));
    }
    return true;
}

void AsyncLoadListView::unload(End end) {
    const auto row = end == End::Front ? loaded_.begin() : loaded_.end() - 1;
    // Copied before the record is erased, as the delegate is told the index afterwards.
    const int index = row->index;
    loaded_.erase(row);
    (end == End::Front ? popFront() : popBack())->cleanup();
    if (delegate_.unloadCell) delegate_.unloadCell(index);
}

bool AsyncLoadListView::adjust(End end) {
    if (loaded_.empty()) return false;
    const bool front = end == End::Front;
    const double slack = viewLength();
    const double overhang = front ? lengthBeforeView() : lengthAfterView();
    if (overhang > slack) {
        const double row = lengthOf(front ? *getItems().front() : *getItems().back()) + itemGap();
        // A row goes only if more than a view's length still remains beyond it. With a view of 100
        // and rows of 40, an overhang of 150 drops to 110, but one of 130 is kept: at 90 the row
        // would be loaded again at once, and the loop in `advance` might not end.
        const bool spare = overhang - row > slack && lengthBeforeView() + lengthAfterView() > row;
        if (spare) unload(end);
        return spare;
    }

    const Loaded edge = front ? loaded_.front() : loaded_.back();
    const int index = edge.index + (front ? -1 : 1);
    // A horizontal list is held to 1 up to the count. A vertical one leaves the limit to its
    // source, so its index can reach 0 and below.
    if (!isVertical() && (index < 1 || index > getItemCount())) return false;
    return load({.index = index, .neighbour = edge.tag, .before = front});
}

}  // namespace lantern
