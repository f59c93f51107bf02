#pragma once

#include "app/controllers/city/BuildingUpgradeBaseController.h"

namespace lantern {

/// The cost screen of a research's next level. It does not wait for the answer: the outcome shows on the
/// academy's timer bar or in the tree.
class TechnologyUpgradeViewController : public BuildingUpgradeBaseController {
public:
    explicit TechnologyUpgradeViewController(IdPair research);

private:
    void viewDidLoad() override;
    void refreshUpgradeBtn() override;
    void startJob(ProductionMode mode) override;
};

}  // namespace lantern
