#include "app/views/troop/TroopScrollViewLayer.h"

#include <algorithm>

#include "app/views/general/BtnMoreInfoWidget.h"

namespace lantern {
namespace {

constexpr double gap = 10;
constexpr double footHeight = 68;

/// Places cells of one size from the top left, spread over the grid's width, and gives the grid its height.
void arrangeCells(Node& grid, const std::vector<TroopCellLayer*>& cells, double width) {
    const Size cell = cells.front()->size();
    const int columns = std::max(1, int((width + gap) / (cell.width + gap)));
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const Vec2 step{(width - cell.width) / std::max(1, columns - 1), cell.height + gap};
    grid.setSize({width, rows * step.y - gap});

    for (int place = 0; place < std::ssize(cells); ++place) {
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
    const double offset = scrollOffset();
    const auto place = getItemPos(*grid_);
    removeItem(*grid_);
    grid_ = &insertRowView(std::move(content), place);
    setScrollOffset(offset);
}

}  // namespace lantern
