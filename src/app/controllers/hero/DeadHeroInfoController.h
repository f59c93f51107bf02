#pragma once

#include "app/controllers/hero/PrisonerInfoController.h"
#include "protocol/IdPair.h"

namespace lantern {

/// A fallen hero of the player's: what the experience altar keeps of it, the level it would come back at, and
/// the revival for the revive item. A revival leaves every screen.
class DeadHeroInfoController : public PrisonerInfoController {
public:
    explicit DeadHeroInfoController(IdPair hero);

private:
    void revive();

    IdPair hero_;
    double keeps_ = 0;
};

}  // namespace lantern
