/*
 * Lays cells out four to a row, fills lists with such rows and moves the selection frame between
 * cells. `fillGrid` takes ownership of the cells and passes them through `gridRows` into the rows.
 * The frame is an ordinary child node found by its name, so no chosen state is stored here.
 */
#include "app/views/equipment/GridRow.h"

#include <algorithm>
#include <utility>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {

GridRow::GridRow(std::vector<NodePtr> cells) {
    // The first cell sets the width and height for the whole row, so cells of one row should be
    // alike in size.
    const double cellWidth = cells.empty() ? 0 : cells.front()->size().width;
    setSize({Width, cells.empty() ? 0 : cells.front()->size().height + FrameOverhang});
    for (std::size_t place = 0; place < cells.size(); ++place) {
        cells[place]->setPosition({cellX(place, cellWidth), 0});
        addChild(std::move(cells[place]));
    }
}

double GridRow::cellX(std::size_t place, double cellWidth) {
    // Cells 120 wide leave (600 - 480) / 5 = 24 for each gap. Place 1 then stands at 24 + 144 =
    // 168, or at 600 - 168 - 120 = 312 when reading from the right.
    const double gap = (Width - Columns * cellWidth) / (Columns + 1);
    const double fromStart = gap + double(place) * (cellWidth + gap);
    return readsRightToLeft(gModuleMgr().services().language) ? Width - fromStart - cellWidth : fromStart;
}

std::vector<NodePtr> gridRows(std::vector<NodePtr> cells) {
    std::vector<NodePtr> rows;
    for (std::size_t first = 0; first < cells.size(); first += GridRow::Columns) {
        std::vector<NodePtr> row;
        for (std::size_t each = first; each < std::min<std::size_t>(first + GridRow::Columns, cells.size());
             ++each)
            row.push_back(std::move(cells[each]));
        rows.push_back(make<GridRow>(std::move(row)));
    }
    return rows;
}

void fillGrid(UIListView& list, std::vector<NodePtr> cells) {
    // Made anew, the grid stays where the player had scrolled it.
    const double offset = list.scrollOffset();
    list.removeAllItems();
    for (NodePtr& row : gridRows(std::move(cells)))
        list.insertRowView(std::move(row));
    list.setScrollOffset(offset);
}

void markChosen(Node& root, const std::string& cellName) {
    // The old frame goes even if no cell has the new name, so an unknown name clears the
    // selection.
    if (Node* frame = root.find<Node>("chosen_frame")) frame->removeSelf();
    if (Node* cell = root.find<Node>(cellName)) frameCell(*cell, true);
}

void frameCell(Node& cell, bool chosen) {
    Node* frame = cell.find<Node>("chosen_frame");
    if (frame && !chosen) frame->removeSelf();
    // A cell that already has its frame keeps it, so repeated calls don't stack frames.
    if (frame || !chosen) return;
    auto& added = cell.add<Sprite>("equip_selected_bk.png");
    added.setName("chosen_frame");
    added.setScale(GridRow::FrameScale);
    // Centred on the picture, not the cell: in a cell 150 high the frame's centre is at 150 - 53 =
    // 97.
    added.align({0.5, 0.5}, {cell.size().width / 2, cell.size().height - GridRow::PictureHeight / 2});
}

}  // namespace lantern
