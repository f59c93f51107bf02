/*
 * Opens the shared resource-building screen with the quarry layout and the stone category; this
 * class adds only those constructor arguments.
 */
#pragma once

#include "app/constant/objectCateID.h"
#include "app/controllers/resource/ResourceHomeController.h"

namespace lantern {

/// The screen of a quarry.
class StoneHomeViewController : public ResourceHomeController {
public:
    explicit StoneHomeViewController(IdPair quarry)
        : ResourceHomeController(quarry, "caishichang.json", objectCateID::STONE) {}
};

}  // namespace lantern
