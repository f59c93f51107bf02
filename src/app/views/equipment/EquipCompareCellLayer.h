#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A bonus of a card as a percentage, green; as a difference from another card, signed, and red below zero.
class EquipCompareCellLayer : public LayoutView {
public:
    EquipCompareCellLayer(int propertyID, double value, bool havebase);
};

}  // namespace lantern
