#pragma once

#include "app/views/alliance/AllianceShopBuyLayer.h"

namespace lantern {

/// A leader stocks the loyalty shop with a good bought from the alliance's fund.
class AllianceFundShopBuyView : public AllianceShopBuyLayer {
public:
    explicit AllianceFundShopBuyView(int shopid);

private:
    Amount setPrice() const override;
    Amount balance() const override;
    Amount updateLimitBuyNum() const override { return maxNum(); }
};

}  // namespace lantern
