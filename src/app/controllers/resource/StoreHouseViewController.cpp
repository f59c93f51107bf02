#include "app/controllers/resource/StoreHouseViewController.h"

#include <array>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/general/DescriptionLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/formats.h"

namespace lantern {

namespace {

struct GuardedResource {
    int resourceID;
    std::string_view title;
    std::string_view amount;
};

constexpr std::array guardedResources{
    GuardedResource{objectCateID::FOOD, "lab_food_title", "lab_food_num"},
    GuardedResource{objectCateID::WOOD, "lab_wood_title", "lab_wood_num"},
    GuardedResource{objectCateID::STONE, "lab_stone_title", "lab_stone_num"},
    GuardedResource{objectCateID::ORE, "lab_ore_title", "lab_ore_num"},
};

}  // namespace

StoreHouseViewController::StoreHouseViewController(IdPair storehouse)
    : ResourceScreenBase(storehouse, "cangku.json") {
    offerMoreInfo();
    for (const GuardedResource& row : guardedResources)
        label(row.title).setText(lookup<DescriptionLT>().GetName(row.resourceID));
}

void StoreHouseViewController::refreshView() {
    ResourceScreenBase::refreshView();
    const auto guarded = lookup<BuildLT>().GetResourceAmount(buildingID().ObjectID, buildingLevel());
    if (!guarded) return;

    for (const GuardedResource& row : guardedResources)
        label(row.amount)
            .setText(convertNumberWithUnit(static_cast<double>(valueOf(*guarded, row.resourceID))));
}

}  // namespace lantern
