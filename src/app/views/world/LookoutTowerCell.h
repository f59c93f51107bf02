#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A march that the watchtower has seen, and the way to its detail.
class LookoutTowerCell : public LayoutView {
public:
    LookoutTowerCell();
};

}  // namespace lantern
