#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// The tree of economic research.
class EconomicsTechViewController : public BaseTechViewController {
public:
    EconomicsTechViewController() : BaseTechViewController(TechTrees::economics) {}
};

}  // namespace lantern
