#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// The tree of trap research.
class WallTrapsTechViewController : public BaseTechViewController {
public:
    WallTrapsTechViewController() : BaseTechViewController(TechTrees::wallTraps) {}
};

}  // namespace lantern
