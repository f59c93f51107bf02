#pragma once

#include "app/constant/objectCateID.h"
#include "app/controllers/resource/ResourceHomeController.h"

namespace lantern {

/// The screen of a logging camp.
class WoodHomeViewController : public ResourceHomeController {
public:
    explicit WoodHomeViewController(IdPair camp)
        : ResourceHomeController(camp, "famuchang.json", objectCateID::WOOD) {}
};

}  // namespace lantern
