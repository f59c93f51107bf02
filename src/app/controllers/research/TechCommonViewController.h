#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

struct TechTree;

/// The page of one of the academy's categories.
class TechCommonViewController : public SimpleControllerBase {
public:
    explicit TechCommonViewController(const TechTree& category);
};

}  // namespace lantern
