#include "app/views/equipment/GridRow.h"

#include <algorithm>
#include <utility>

namespace lantern {

GridRow::GridRow(std::vector<NodePtr> cells) {
    const double cellWidth = cells.empty() ? 0 : cells.front()->size().width;
    const double gap = (Width - Columns * cellWidth) / (Columns + 1);
    setSize({Width, cells.empty() ? 0 : cells.front()->size().height});
    double x = gap;
    for (NodePtr& cell : cells) {
        cell->setPosition({x, 0});
        x += cellWidth + gap;
        addChild(std::move(cell));
    }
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

}  // namespace lantern
