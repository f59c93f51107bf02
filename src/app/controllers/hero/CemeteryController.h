#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The cemetery: the player's fallen heroes, as they were when it opened. It can be neither upgraded nor
/// demolished.
class CemeteryController : public BuildingBaseController {
public:
    explicit CemeteryController(IdPair cemetery);
};

}  // namespace lantern
