#pragma once

#include "app/controllers/research/BaseTechViewController.h"

namespace lantern {

/// A hero's skills as an aedile.
class AedilesTechViewController : public BaseTechViewController {
public:
    explicit AedilesTechViewController(IdPair hero) : BaseTechViewController(TechTrees::aediles, hero) {}
};

}  // namespace lantern
