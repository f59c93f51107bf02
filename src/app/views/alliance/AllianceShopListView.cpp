/*
 * Lays goods out in a grid whose full height is set at once, while a scheduled action adds one
 * cell a tick. The number of cells made is also the index of the next one, and the action stops
 * itself after the last.
 */
#include "app/views/alliance/AllianceShopListView.h"

#include "app/views/alliance/AllianceTestCell.h"

namespace lantern {
namespace {

constexpr double gridWidth = 600;
constexpr std::size_t columns = 3;
constexpr double heightSpace = 20;
constexpr double fillTick = 0.05;

}  // namespace

AllianceShopListView::AllianceShopListView(std::size_t cellNum, MakeCell makeCell)
    : makeCell_(std::move(makeCell)), cellNum_(cellNum), cellSize_(AllianceTestCell().size()) {
    // Three columns have four gaps: cells 180 wide leave (600 - 540) / 4 = 15 for each.
    widthSpace_ = (gridWidth - columns * cellSize_.width) / (columns + 1);
    // Rounds up, so 7 goods take 3 rows.
    const std::size_t filledRows = (cellNum_ + columns - 1) / columns;
    const auto rows = static_cast<double>(filledRows);
    const double height = rows > 0 ? rows * cellSize_.height + (rows - 1) * heightSpace + 2 * heightSpace : 0;
    setSize({gridWidth, height});
    // An empty grid must not start the action, since addCell would ask makeCell_ for a good that
    // does not exist.
    if (cellNum_ > 0) filling_ = schedule(fillTick, [this] { addCell(); });
}

void AllianceShopListView::refreshView() {
    for (AllianceTestCell* cell : cells_)
        cell->refreshView();
}

/// Left to right, rows from the top down.
void AllianceShopListView::addCell() {
    const std::size_t index = cells_.size();
    auto cell = makeCell_(index);
    const auto column = static_cast<double>(index % columns);
    const std::size_t rowIndex = index / columns;
    const auto row = static_cast<double>(rowIndex);
    cell->setPosition({widthSpace_ + column * (cellSize_.width + widthSpace_),
                       size().height - heightSpace - (row + 1) * cellSize_.height - row * heightSpace});
    cells_.push_back(&addChild(std::move(cell)));
    if (cells_.size() < cellNum_) return;
    stopAction(*std::exchange(filling_, std::nullopt));
}

}  // namespace lantern
