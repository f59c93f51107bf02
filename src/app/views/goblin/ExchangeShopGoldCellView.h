#pragma once

#include "app/views/goblin/GoldBundleCell.h"

namespace lantern {

/// A bundle of the goblin's exchange, priced in gold. Its lines show each thing's own picture.
class ExchangeShopGoldCellView : public GoldBundleCell {
private:
    void showContentIcon(LayoutView& line, int objectID) override;
};

}  // namespace lantern
