#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Every army of the player away from the city, rebuilt whenever map data arrives.
class ArmyListController : public SimpleControllerBase {
public:
    ArmyListController() : SimpleControllerBase("army_list.json") {}

private:
    void viewDidLoad() override;
    void refreshList();
};

}  // namespace lantern
