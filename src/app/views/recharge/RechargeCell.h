#pragma once

#include "app/models/recharge/RechargeOffer.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// One offer as a pop-up: its theme, its gold with every reward, its countdown and its purchase. It stays
/// open after a purchase, follows its offer through each new list and closes, in its own way, once the offer
/// is gone. Opened by the main screen itself, its close also raises the reminder of an open revenge shop.
class RechargeCell : public WindowBase {
public:
    RechargeCell(const RechargeOffer& offer, bool openedByMainScreen);

    void closeWindow() override;

private:
    void showTheme();
    void updateRecharge();
    void remindOfRevengeShop() const;

    RechargeOffer offer_;
    bool openedByMainScreen_;
};

}  // namespace lantern
