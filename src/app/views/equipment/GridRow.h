#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace lantern {

class UIListView;

/// Up to four cells of an object grid side by side, 600 wide, the gaps as wide as the margins.
class GridRow : public Node {
public:
    static constexpr int Columns = 4;
    static constexpr double Width = 600;

    explicit GridRow(std::vector<NodePtr> cells);

    /// Where the cell of that place in a row stands from the row's left: the first stands at the side that
    /// the game reads from.
    static double cellX(std::size_t place, double cellWidth);
};

/// Rows of cells, four to a row, in order.
std::vector<NodePtr> gridRows(std::vector<NodePtr> cells);
/// Empties the list and fills it with rows of the cells.
void fillGrid(UIListView& list, std::vector<NodePtr> cells);
/// Frames the cell of that name below `root`, and takes the frame off the cell it was on.
void markChosen(Node& root, const std::string& cellName);
/// Puts the selection frame on a cell, or takes it off.
void frameCell(Node& cell, bool chosen);

}  // namespace lantern
