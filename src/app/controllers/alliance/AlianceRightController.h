#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The four ranks, each with a button to what it may do.
class AlianceRightController : public SimpleControllerBase {
public:
    AlianceRightController() : SimpleControllerBase("alliance_menu_screen.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
