/*
 * Builds a list from a stored top node, stored items and a stored listener, and can build it again
 * from these at any time. The setters change what is stored and refill on request, so rows added
 * by hand last only until the next refill. The map from keys to cells must change together with
 * the rows, because it holds plain pointers into them.
 */
#include "app/views/general/MenuScrollView.h"

#include <utility>

#include "app/views/general/BtnMoreInfoWidget.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

constexpr double rowGap = 10;

}  // namespace

MenuScrollView::MenuScrollView(const Options& options)
    : list_(add<UIListView>(options.viewRect)),
      items_(options.itemlist),
      topItem_(options.topItem),
      moreListener_(options.listener) {
    list_.setName("list_menu");
    list_.setItemGap(rowGap);
    fill();
}

void MenuScrollView::setItemList(std::vector<MenuItem> items, bool reload) {
    items_ = std::move(items);
    if (reload) fill();
}

void MenuScrollView::setTopItem(NodePtr node, bool reload) {
    // A null node leaves the former top item in place.
    if (node) topItem_ = std::move(node);
    if (reload) fill();
}

void MenuScrollView::addMoreEventListener(std::function<void()> listener, bool reload) {
    if (!listener) return;
    moreListener_ = std::move(listener);
    // Adds the button without a refill if there is none yet; an existing one picks up the new
    // listener by itself.
    if (list_.rows<BtnMoreInfoWidget>().empty()) addMoreRow();
    if (reload) fill();
}

UIListViewItem& MenuScrollView::addMenuItem(NodePtr node, std::optional<std::size_t> pos) {
    return list_.insertRowView(std::move(node), pos);
}

void MenuScrollView::removeMenuItem(UIListViewItem& row) {
    // The entry goes first, while the row still exists to be compared with.
    std::erase_if(cells_, [&](const auto& entry) { return entry.second == row.getContent<MenuCell>(); });
    list_.removeItem(row);
}

void MenuScrollView::removeMenuItem(int key) {
    if (cells_.contains(key)) removeMenuItem(*UIListViewItem::of(*cells_.at(key)));
}

void MenuScrollView::setBadgeCount(int key, int count) {
    if (cells_.contains(key)) cells_.at(key)->setBadgeCount(count);
}

void MenuScrollView::fill() {
    // The top item comes back, so it must not be cleaned up with its row.
    if (topItem_ && topItem_->parent()) topItem_->detach();
    list_.removeAllItems();
    cells_.clear();

    if (topItem_) addMenuItem(topItem_);
    int number = 1;
    for (const MenuItem& item : items_) {
        // Skips numbers already in use. Items with tag 2, no tag and no tag get the keys 2, 1 and
        // 3.
        while (cells_.contains(number))
            ++number;
        cells_[item.tag.value_or(number)] = &list_.addRow<MenuCell>(item, list_.getViewRect().width);
    }
    if (moreListener_) addMoreRow();
}

void MenuScrollView::addMoreRow() {
    list_.addRow<BtnMoreInfoWidget>([this] {
        // The copy keeps the listener alive during its call, even if it sets another one.
        if (const auto listener = moreListener_) listener();
    });
}

}  // namespace lantern
