#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Node.h"

namespace lantern {

class AllianceTestCell;

/// A grid of goods, three to a row, 600 wide. Its cells are made one at a time, so that a long list opens
/// without a long frame; it stands on its bottom left corner as a list's row does.
class AllianceShopListView : public Node {
public:
    using MakeCell = std::function<std::shared_ptr<AllianceTestCell>(std::size_t index)>;

    AllianceShopListView(std::size_t cellNum, MakeCell makeCell);

    /// Redraws the cells made so far; the rest come drawn afresh.
    void refreshView();

private:
    void addCell();

    MakeCell makeCell_;
    std::size_t cellNum_;
    Size cellSize_;
    double widthSpace_ = 0;
    std::vector<AllianceTestCell*> cells_;
    std::optional<ActionId> filling_;
};

}  // namespace lantern
