#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/views/general/MenuCell.h"

namespace lantern {

class UIListView;
class UIListViewItem;

/// The scrolling menu of a hub screen: an optional node on top, a row for each destination, and an optional
/// "more info" button. In a layout's empty box: `holder.add<MenuScrollView>(Options{Rect(holder.size()),
/// items})`.
class MenuScrollView : public Node {
public:
    struct Options {
        Rect viewRect{};
        std::vector<MenuItem> itemlist{};
        NodePtr topItem{};
        /// Of the "more info" button.
        std::function<void()> listener{};
    };

    explicit MenuScrollView(const Options& options);

    void setItemList(std::vector<MenuItem> items, bool reload = true);
    void setTopItem(NodePtr node, bool reload = true);
    void addMoreEventListener(std::function<void()> listener, bool reload = false);

    /// Adds any node as a row until the menu is filled again. Places count from 0; without one it appends.
    UIListViewItem& addMenuItem(NodePtr node, std::optional<std::size_t> pos = {});
    void removeMenuItem(UIListViewItem& row);
    void removeMenuItem(int key);

    const std::map<int, MenuCell*>& getMenuCells() const { return cells_; }
    /// Does nothing when no row has this key.
    void setBadgeCount(int key, int count);

private:
    void fill();
    void addMoreRow();

    UIListView& list_;
    std::vector<MenuItem> items_;
    NodePtr topItem_;
    std::function<void()> moreListener_;
    std::map<int, MenuCell*> cells_;
};

}  // namespace lantern
