#pragma once

#include <string_view>

#include "app/constant/objectCateID.h"
#include "app/controllers/resource/ResourceScreenBase.h"

namespace lantern {

/// What a building yields, and what the city makes and stores of its resource. The four screens of this form
/// differ in their layout and their resource alone.
class ResourceHomeController : public ResourceScreenBase {
public:
    ResourceHomeController(IdPair building, std::string_view layoutFile, int resourceID);

private:
    void refreshView() override;
};

struct WoodHomeViewController : ResourceHomeController {
    explicit WoodHomeViewController(IdPair camp)
        : ResourceHomeController(camp, "famuchang.json", objectCateID::WOOD) {}
};

struct StoneHomeViewController : ResourceHomeController {
    explicit StoneHomeViewController(IdPair quarry)
        : ResourceHomeController(quarry, "caishichang.json", objectCateID::STONE) {}
};

struct MineHomeViewController : ResourceHomeController {
    explicit MineHomeViewController(IdPair mine)
        : ResourceHomeController(mine, "tiekuangchang.json", objectCateID::ORE) {}
};

struct SilverHomeViewController : ResourceHomeController {
    explicit SilverHomeViewController(IdPair villa)
        : ResourceHomeController(villa, "bieshu.json", objectCateID::SILVER) {}
};

}  // namespace lantern
