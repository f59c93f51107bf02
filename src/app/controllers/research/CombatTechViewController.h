#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// The tree of combat research.
class CombatTechViewController : public BaseTechViewController {
public:
    CombatTechViewController() : BaseTechViewController(TechTrees::combat) {}
};

}  // namespace lantern
