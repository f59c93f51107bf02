#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// What the watchtower tells of a march that approaches the city.
class LookoutInfoController : public SimpleControllerBase {
public:
    LookoutInfoController() : SimpleControllerBase("liao_wang_ta_xiangqing.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
