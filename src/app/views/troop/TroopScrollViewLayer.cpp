/*
 * Lays troop cells out in a grid that is a single item of the list, and swaps that whole item when
 * the cells change. The cells_ pointers belong to the current grid, so they are cleared or
 * refilled together with it. Adding or removing an item ends in fitView, which measures the rows
 * through spans and may shorten the view.
 */
#include "app/views/troop/TroopScrollViewLayer.h"

#include <algorithm>
#include <cmath>

#include "app/views/general/BtnMoreInfoWidget.h"

namespace lantern {
namespace {

constexpr double gap = 10;
constexpr double footHeight = 68;

/// Places cells of one size from the top left, spread over the grid's width, and gives the grid its height.
void arrangeCells(Node& grid, const std::vector<TroopCellLayer*>& cells, double width) {
    // Needs at least one cell; refreshScroll checks that before the call.
    const Size cell = cells.front()->size();
    // The last column has no gap after it, so one gap is added to the width: 640 with cells 150
    // wide gives int(650 / 160) = 4 columns.
    const int columns = std::max(1, int((width + gap) / (cell.width + gap)));
    const int rows = (int(cells.size()) + columns - 1) / columns;
    // The spare width goes between the columns: (640 - 150) / 3 puts the fourth cell at 490, flush
    // with the right edge. A single column divides by 1 instead of 0.
    const Vec2 step{(width - cell.width) / std::max(1, columns - 1), cell.height + gap};
    grid.setSize({width, rows * step.y - gap});

    for (int place = 0; place < std::ssize(cells); ++place) {
        // Positions count upward from the bottom, so the first row gets the largest y: with 3
        // rows, place 0 has 2 rows below it.
        const int rowsBelow = rows - 1 - place / columns;
        cells[place]->setPosition({place % columns * step.x, rowsBelow * step.y});
    }
}

}  // namespace

TroopScrollViewLayer::TroopScrollViewLayer(Options options)
    : UIListView({0, 0, options.size.width, options.size.height}), options_(std::move(options)) {
    setName("list_troops");
    setItemGap(gap);
    setTwiningEnabled(true);
    // An empty placeholder, so that replaceGrid has an item whose position it can take over.
    grid_ = &insertRowView(make());
    if (options_.moreinfocallback)
        addRow<BtnMoreInfoWidget>(options_.moreinfocallback, Size{options_.size.width, footHeight});
}

void TroopScrollViewLayer::refreshScroll(const std::vector<TroopCellData>& troopList) {
    const NodePtr grid = make();
    cells_.clear();
    for (const TroopCellData& data : troopList)
        cells_.push_back(&grid->add<TroopCellLayer>(options_.cellLayout, data, options_.callback));
    if (!cells_.empty()) arrangeCells(*grid, cells_, options_.size.width);
    replaceGrid(grid);
}

void TroopScrollViewLayer::showInstead(NodePtr notice) {
    cells_.clear();
    replaceGrid(std::move(notice));
}

void TroopScrollViewLayer::replaceGrid(NodePtr content) {
    // Offset and position are read before the removal, which changes both. The offset goes back
    // last, once the view has its final height.
    const double offset = scrollOffset();
    const auto place = getItemPos(*grid_);
    removeItem(*grid_);
    grid_ = &insertRowView(std::move(content), place);
    // Fits again now that grid_ points to the new item, because spans splits only that item into
    // rows of cells.
    fitView();
    setScrollOffset(offset);
}

UIListViewItem& TroopScrollViewLayer::addItem(ItemPtr item, std::optional<std::size_t> pos) {
    UIListViewItem& added = UIListView::addItem(std::move(item), pos);
    fitView();
    return added;
}

void TroopScrollViewLayer::removeItem(UIListViewItem& item, bool animated) {
    UIListView::removeItem(item, animated);
    fitView();
}

std::vector<TroopScrollViewLayer::Span> TroopScrollViewLayer::spans() const {
    std::vector<Span> found;
    double offset = 0;
    for (const ItemPtr& item : getItems()) {
        const double length = lengthOf(*item);
        if (item.get() == grid_ && !cells_.empty()) {
            const double cell = cells_.front()->size().height;
            for (double row = 0; row < length; row += cell + gap)
                found.push_back({offset + row, cell});
        } else {
            found.push_back({offset, length});
        }
        offset += length + itemGap();
    }
    return found;
}

void TroopScrollViewLayer::fitView() {
    if (!options_.wholeRows) return;
    const Size full = options_.size;
    double shown = full.height;
    // Measured from the list's start, whatever the scroll offset. In a view 500 high, a row at 460
    // of length 100 shows 40, at most half, so the view ends at 460; with 60 showing it would stay
    // cut.
    for (const Span& span : spans()) {
        const double visible = full.height - span.top;
        if (visible > 0 && visible < span.length && visible <= span.length / 2)
            shown = std::min(shown, span.top);
    }
    // The view keeps its top where the layout put it.
    const Rect view{0, full.height - shown, full.width, shown};
    if (std::abs(getViewRect().height - view.height) > 0.5) setViewRect(view);
}

}  // namespace lantern
