#pragma once

#include "app/views/goblin/GoldBundleCell.h"

namespace lantern {

/// A bundle of a revenge shop. A recycled row: the list gives it another good as it scrolls.
class RevengeShopGoldCellView : public GoldBundleCell {
public:
    struct Data {
        ShopGood data;
        int allshopid = 0;
    };

    void setData(const Data& data) { refreshView(data.data, data.allshopid); }

private:
    void showContentIcon(LayoutView& line, int objectID) override;
};

}  // namespace lantern
