#pragma once

#include "app/constant/objectCateID.h"
#include "app/controllers/resource/ResourceHomeController.h"

namespace lantern {

/// The screen of a villa.
class SilverHomeViewController : public ResourceHomeController {
public:
    explicit SilverHomeViewController(IdPair villa)
        : ResourceHomeController(villa, "bieshu.json", objectCateID::SILVER) {}
};

}  // namespace lantern
