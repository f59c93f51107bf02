#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The watchtower: the favourite sites and the enemies, and what the tower tells of approaching marches at
/// each level. It cannot be demolished.
class LookoutTowerController : public BuildingBaseController {
public:
    explicit LookoutTowerController(IdPair building);

private:
    void viewDidLoad() override;
};

}  // namespace lantern
