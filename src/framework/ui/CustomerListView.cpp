/*
 * Keeps rows alive while the data behind them changes, matching them by id: a known row is swapped
 * into its new place, and rows no longer wanted are dropped in a separate step. The clicked row is
 * remembered only weakly, so the selection does not keep it alive.
 */
#include "framework/ui/CustomerListView.h"

#include <algorithm>

namespace lantern {

CustomerListView::CustomerListView(const Rect& viewRect, Direction direction)
    : UIListView(viewRect, direction) {
    onTouch([this](const ListEvent& event) {
        if (event.type == ListEvent::Type::Clicked && event.item) selected_ = weak(*event.item);
    });
}

UIListViewItem& CustomerListView::appendRowView(NodePtr content, std::string id,
                                                std::optional<std::size_t> pos) {
    UIListViewItem& item = insertRowView(std::move(content), pos);
    item.setId(std::move(id));
    return item;
}

UIListViewItem& CustomerListView::addItem(ItemPtr item, std::optional<std::size_t> pos) {
    UIListViewItem& added = UIListView::addItem(std::move(item), pos);
    if (resetsOnInsert_) resetContainerPos();
    return added;
}

// With rows a, b, c, asking for c at 0 gives c, b, a. When `pos` is past the last row, the row
// found stays where it is.
bool CustomerListView::CheckItemNeedCreate(const std::string& id, std::size_t pos) {
    const auto& items = getItems();
    const auto found = std::ranges::find(items, id, &UIListViewItem::id);
    if (found == items.end()) return true;
    const auto foundPos = std::size_t(found - items.begin());
    if (foundPos != pos && pos < items.size()) swapItems(foundPos, pos);
    return false;
}

void CustomerListView::RemoveItems(const std::vector<std::string>& idsToKeep) {
    // Walks a copy, because removeItem changes the list that getItems reads from.
    for (const ItemPtr& item : std::vector(getItems())) {
        if (std::ranges::find(idsToKeep, item->id()) == idsToKeep.end()) removeItem(*item);
    }
}

void CustomerListView::finishLoadIfNeedModifContainerSize() {
    for (const ItemPtr& item : getItems())
        item->fitContent();
    layOut();
}

UIListViewItem* CustomerListView::selectedItem() const {
    const ItemPtr item = selected_.lock();
    // A removed row may still be owned elsewhere, so being alive is not enough: it must also have
    // a position here.
    return item && getItemPos(*item) ? item.get() : nullptr;
}

void CustomerListView::removeSelectedOneItem() {
    if (UIListViewItem* item = selectedItem()) removeItem(*item);
}

}  // namespace lantern
