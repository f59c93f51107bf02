/*
 * Binds six screens to their trees in TechTrees and leaves the building of the page to the shared
 * base. Combat, traps and economics need no argument. The commander, aedile and vindicator screens
 * pass on a hero's id pair, and its presence is what makes the base choose the skill layout and
 * add the points and the reset button.
 */
#pragma once

#include "app/controllers/research/BaseTechViewController.h"

// The fixed screen of each of the six trees.

namespace lantern {

struct CombatTechViewController : BaseTechViewController {
    CombatTechViewController() : BaseTechViewController(TechTrees::combat) {}
};

struct WallTrapsTechViewController : BaseTechViewController {
    WallTrapsTechViewController() : BaseTechViewController(TechTrees::wallTraps) {}
};

struct EconomicsTechViewController : BaseTechViewController {
    EconomicsTechViewController() : BaseTechViewController(TechTrees::economics) {}
};

struct CommanderTechViewController : BaseTechViewController {
    explicit CommanderTechViewController(IdPair hero) : BaseTechViewController(TechTrees::commander, hero) {}
};

struct AedilesTechViewController : BaseTechViewController {
    explicit AedilesTechViewController(IdPair hero) : BaseTechViewController(TechTrees::aediles, hero) {}
};

struct VindicatorTechViewController : BaseTechViewController {
    explicit VindicatorTechViewController(IdPair hero)
        : BaseTechViewController(TechTrees::vindicator, hero) {}
};

}  // namespace lantern
