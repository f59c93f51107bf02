#pragma once

#include "app/controllers/city/BuildingUpgradeBaseController.h"

namespace lantern {

/// The cost screen that raises a building by one level.
class BuildingUpgradeViewController : public BuildingUpgradeBaseController {
public:
    explicit BuildingUpgradeViewController(IdPair building);

protected:
    void startJob(ProductionMode mode) override;
    void refreshUpgradeBtn() override;

private:
    /// Back to the building's screen while the player could go on upgrading there, and else to the city.
    void upgradeJumpTo();
    int level() const;
};

}  // namespace lantern
