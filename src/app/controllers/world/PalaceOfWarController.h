#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The war hall: the alliance's rallies and the battles declared on it, in two tabs with their counts.
class PalaceOfWarController : public BuildingBaseController {
public:
    explicit PalaceOfWarController(IdPair building)
        : BuildingBaseController(building, "zhan_zheng_dian.json") {}

private:
    void viewDidLoad() override;
    void rebuild();

    int type_ = 1;
};

}  // namespace lantern
