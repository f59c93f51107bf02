#pragma once

#include <string_view>

#include "app/views/WindowView/WindowBase.h"
#include "base/Numbers.h"

namespace lantern {

/// Buying a count of one alliance good, from 1 up to a limit, with a slider and minus and plus. The limit is
/// worked out once, as it opens; the panel closes when the alliance's stock is stored again, and stays open
/// on a refusal. Each shop says its price, its balance and its limit.
class AllianceShopBuyLayer : public WindowBase {
public:
    explicit AllianceShopBuyLayer(int shopid);

protected:
    /// Runs the steps that the shops fill in; they call it at the end of their own constructors.
    void open(std::string_view moneyIcon);

    virtual Amount setPrice() const = 0;
    virtual Amount balance() const = 0;
    virtual Amount updateLimitBuyNum() const = 0;

    int shopid() const { return shopid_; }
    Amount maxNum() const { return maxNum_; }

private:
    void setHaveNum();
    void setBuyNum(Amount count);
    void sliderEvent(double value);
    void btnBuyCheck();

    int shopid_;
    Amount price_ = 0;
    Amount maxNum_ = 0;
    Amount limitNum_ = 0;
    Amount buyNum_ = 0;
};

}  // namespace lantern
