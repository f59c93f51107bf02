#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The hero experience altar: the player's bonus to hero experience, what the altar keeps of a fallen hero's
/// experience for a revival, and the experience it yields at its level. It sends nothing of its own.
class HeroAltarController : public BuildingBaseController {
public:
    explicit HeroAltarController(IdPair altar);

private:
    void refreshView() override;
};

}  // namespace lantern
