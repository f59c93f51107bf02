#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/views/troop/TroopCellLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

/// A scrolling grid of troop cells, as many to a row as fit, over an information button. Rows that the owner
/// puts above the grid stay when it is filled anew.
class TroopScrollViewLayer : public UIListView {
public:
    struct Options {
        Size size;
        std::string cellLayout = "troop_cell.json";
        TroopCellLayer::Callback callback{};
        /// Without one there is no information button.
        std::function<void()> moreinfocallback{};
        /// Where the view would cut a row of cells or of the list to less than half, it ends above that row,
        /// so that a finger finds every cell where it shows and no sliver lies over the panels below.
        bool wholeRows = false;
    };

    explicit TroopScrollViewLayer(Options options);

    /// Keeps the scrolled place as far as the new cells allow.
    void refreshScroll(const std::vector<TroopCellData>& troopList);
    /// Puts a notice in the place of the cells, until the next `refreshScroll`.
    void showInstead(NodePtr notice);
    const std::vector<TroopCellLayer*>& cells() const { return cells_; }

    UIListViewItem& addItem(ItemPtr item, std::optional<std::size_t> pos = {}) override;
    void removeItem(UIListViewItem& item, bool animated = false) override;

private:
    struct Span {
        double top;
        double length;
    };

    void replaceGrid(NodePtr content);
    /// The rows of cells and the other rows, from the list's start.
    std::vector<Span> spans() const;
    void fitView();

    Options options_;
    UIListViewItem* grid_ = nullptr;
    std::vector<TroopCellLayer*> cells_;
};

}  // namespace lantern
