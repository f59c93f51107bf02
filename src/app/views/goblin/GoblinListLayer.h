#pragma once

#include <array>
#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

struct ShopEvent;

/// The rows of the goblin's hub: a revenge shop's while it is open, then the daily bonus, the wheel and the
/// exchange. Each shop row counts its shop's window down. A revenge row whose window runs out hides at once;
/// the rows below keep their places until the shop's next answer lays them out again.
class GoblinListLayer : public LayoutView {
public:
    GoblinListLayer();

    /// The rows are laid out top-down from this height, with a revenge row for each open revenge shop.
    static constexpr double firstSlot = 750;
    static constexpr double slotStep = 150;

private:
    struct ShopRow {
        int managerID;
        std::string panel;
        std::string countdownLabel;
        Ticket countdown{};
    };

    void setUp() override;
    void onShopEvent(const ShopEvent& event);

    void initdata();
    void refreshGoblinShopState();
    void refreshRevengeShopState(ShopRow& row);
    void startCountdown(ShopRow& row);
    void showRemaining(ShopRow& row);
    void closeRow(ShopRow& row);
    bool isTappable(const ShopRow& row);

    static bool isAvailable(int managerID);

    /// The exchange shop first, then the revenge shops in their order.
    std::array<ShopRow, 4> rows_;
};

}  // namespace lantern
