#pragma once

#include "app/models/shop/ShopItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The row of a bundle for gold: its price and former price, each red while the player cannot pay it, what
/// purchases are left, and one line for each thing inside. It grows with its contents. A tap buys one.
///
/// The exchange shop and the revenge shops draw the lines differently, and buy in their own shops.
class GoldBundleCell : public LayoutView {
public:
    /// Redraws all of the row from this good.
    void refreshView(const ShopGood& good, int managerID);
    const ShopGood& good() const { return good_; }

protected:
    GoldBundleCell();

    /// Fills the picture of one line, in `img_icon` or in place of it.
    virtual void showContentIcon(LayoutView& line, int objectID) = 0;

private:
    void showPrice(std::string_view amountLabel, std::string_view iconName,
                   const tutorial::SingleDataPB* price);
    void showContents();
    void buy();

    ShopGood good_;
    int managerID_ = 0;
    Size plainSize_;
};

}  // namespace lantern
