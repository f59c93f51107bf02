#pragma once

#include "app/controllers/alliance/AllianceShopBaseController.h"

namespace lantern {

/// The loyalty shop: the basic goods, always on sale, and what the alliance holds in stock. It asks for the
/// stock each time it opens and is empty until it comes.
class AllianceShopController : public AllianceShopBaseController {
private:
    void viewDidLoad() override;
    void refreshShopList();
    void updateLoyaltyPoints();
};

}  // namespace lantern
