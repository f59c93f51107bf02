#pragma once

#include "app/views/general/MenuCell.h"

namespace lantern {

/// A menu row that opens the fixed screen of a research tree: 1 is combat, 2 wall traps and 3 economics.
class TechnologyCellLayer : public MenuCell {
public:
    explicit TechnologyCellLayer(int category);
};

}  // namespace lantern
