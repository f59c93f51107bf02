#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The screen of a building type that has none of its own: under the header, what the building is for.
class PlainBuildingController : public BuildingBaseController {
public:
    explicit PlainBuildingController(IdPair building);

protected:
    void refreshView() override;
};

}  // namespace lantern
