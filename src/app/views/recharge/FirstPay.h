#pragma once

#include <functional>
#include <optional>

#include "app/models/recharge/RechargeOffer.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The head of the gold offers: the patron level with its bar, and the first-pay pack with its price and
/// buttons while there is one. It redraws from every new list.
class FirstPay : public LayoutView {
public:
    FirstPay();
    /// Runs after a purchase has been started.
    void addCallBack(std::function<void()> bought) { bought_ = std::move(bought); }

private:
    void initData();
    void showPack();
    void showLevel();

    std::optional<RechargeOffer> offer_;
    std::function<void()> bought_;
};

}  // namespace lantern
