#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The goblin shop's own screen: a hub with the daily bonus, the wheel, the exchange and, while one is open,
/// each revenge shop. The building can be neither upgraded nor demolished from here.
class GoblinShopController : public BuildingBaseController {
public:
    explicit GoblinShopController(IdPair shop);

private:
    void viewDidLoad() override;
    void showGoblin(const Node& list);
};

}  // namespace lantern
