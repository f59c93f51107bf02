#pragma once

#include "app/controllers/city/BuildingUpgradeBaseController.h"
#include "app/controllers/city/CityScreens.h"

namespace lantern {

/// The cost screen that puts a new building on an empty plot.
class BuildingBuildViewController : public BuildingUpgradeBaseController {
public:
    explicit BuildingBuildViewController(const BuildingBuildRoute& route);

protected:
    void startJob(ProductionMode mode) override;
    void viewDidLoad() override;

private:
    void addGuide();

    int plotTag_;
};

}  // namespace lantern
