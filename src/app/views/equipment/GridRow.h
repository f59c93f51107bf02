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
    /// The selection frame is larger than the picture it rings, the top 106 points of a cell, by this much
    /// on each side. A row leaves that much room above its cells, so that a list cuts off no frame of its
    /// first row.
    static constexpr double PictureHeight = 106;
    static constexpr double FrameScale = 1.15;
    static constexpr double FrameOverhang = PictureHeight * (FrameScale - 1) / 2 + 1;

    explicit GridRow(std::vector<NodePtr> cells);

    /// Where the cell of that place in a row stands from the row's left: the first stands at the side that
    /// the game reads from.
    static double cellX(std::size_t place, double cellWidth);
};

/// Rows of cells, four to a row, in order.
std::vector<NodePtr> gridRows(std::vector<NodePtr> cells);
/// Empties the list and fills it with rows of the cells, at the place to which it was scrolled.
void fillGrid(UIListView& list, std::vector<NodePtr> cells);
/// Frames the cell of that name below `root`, and takes the frame off the cell it was on.
void markChosen(Node& root, const std::string& cellName);
/// Puts the selection frame on a cell, or takes it off.
void frameCell(Node& cell, bool chosen);

}  // namespace lantern
