#pragma once

#include "app/views/alliance/AllianceShopBuyLayer.h"

namespace lantern {

/// A member buys a good of the loyalty shop with loyalty. Besides the basic goods, no more than the stock.
class AllianceLoyaltyShopBuyView : public AllianceShopBuyLayer {
public:
    explicit AllianceLoyaltyShopBuyView(int shopid);

private:
    Amount setPrice() const override;
    Amount balance() const override;
    Amount updateLimitBuyNum() const override;
};

}  // namespace lantern
