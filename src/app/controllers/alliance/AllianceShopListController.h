#pragma once

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// The way to the alliance's two shops, under the player's loyalty.
class AllianceShopListController : public UIViewController {
public:
    AllianceShopListController() : UIViewController("lian_meng4.json") {}

private:
    void viewDidLoad() override;
    void updateLoyaltyPoints();
};

}  // namespace lantern
