#pragma once

#include <vector>

#include "engine/Node.h"

namespace lantern {

/// Up to four cells of an object grid side by side, 600 wide, the gaps as wide as the margins.
class GridRow : public Node {
public:
    static constexpr int Columns = 4;
    static constexpr double Width = 600;

    explicit GridRow(std::vector<NodePtr> cells);
};

/// Rows of cells, four to a row, in order.
std::vector<NodePtr> gridRows(std::vector<NodePtr> cells);

}  // namespace lantern
