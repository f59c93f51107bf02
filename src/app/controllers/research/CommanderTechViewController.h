#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// A hero's skills as a commander.
class CommanderTechViewController : public BaseTechViewController {
public:
    explicit CommanderTechViewController(IdPair hero) : BaseTechViewController(TechTrees::commander, hero) {}
};

}  // namespace lantern
