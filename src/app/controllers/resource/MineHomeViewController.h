#pragma once

#include "app/constant/objectCateID.h"
#include "app/controllers/resource/ResourceHomeController.h"

namespace lantern {

/// The screen of an ore mine.
class MineHomeViewController : public ResourceHomeController {
public:
    explicit MineHomeViewController(IdPair mine)
        : ResourceHomeController(mine, "tiekuangchang.json", objectCateID::ORE) {}
};

}  // namespace lantern
