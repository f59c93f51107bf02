#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

class TimeLBSpeedUpAndCancelView;

/// The smithy: the way to forging, combining and the lists of equipment, gems and materials, with the running
/// craft's bar at the head while there is one.
class ForgeController : public BuildingBaseController {
public:
    explicit ForgeController(IdPair smithy);

private:
    void viewDidLoad() override;
    void listMenu();
    void showCraft();

    TimeLBSpeedUpAndCancelView* bar_ = nullptr;
};

}  // namespace lantern
