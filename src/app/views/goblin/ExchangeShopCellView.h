#pragma once

#include "app/models/shop/ShopItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A barter of the goblin's exchange: the first thing it costs against the first thing it gives. The price
/// turns red while the player has too little of it. A tap exchanges one.
class ExchangeShopCellView : public LayoutView {
public:
    ExchangeShopCellView();

    /// Redraws all of the row from this good.
    void refreshView(const ShopGood& good);
    const ShopGood& good() const { return good_; }

private:
    static void showObject(Node& panel, const tutorial::SingleDataPB* object);
    void exchange();

    ShopGood good_;
};

}  // namespace lantern
