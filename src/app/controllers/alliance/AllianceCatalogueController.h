#pragma once

#include <vector>

#include "app/controllers/alliance/AllianceShopBaseController.h"

namespace lantern {

class AllianceShopListView;

/// The fund catalogue, by tab: what the leaders may stock the loyalty shop with, and what the members have
/// marked. A new list of marks redraws the cells in place.
class AllianceCatalogueController : public AllianceShopBaseController {
private:
    void viewDidLoad() override;
    void refreshShopList();
    void refreshCell();
    void updateAllianceFund();

    std::vector<AllianceShopListView*> grids_;
};

}  // namespace lantern
