#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// A hero's skills as a vindicator.
class VindicatorTechViewController : public BaseTechViewController {
public:
    explicit VindicatorTechViewController(IdPair hero)
        : BaseTechViewController(TechTrees::vindicator, hero) {}
};

}  // namespace lantern
