/*
 * Shows, for one storehouse, the guarded amount of four resources at the building's level. The
 * constructor writes the titles once, while refreshView fills in the numbers. Both walk
 * guardedResources and build label names from resourceNames, so each resource listed needs a name
 * there and both labels in the layout.
 */
#include "app/controllers/resource/StoreHouseViewController.h"

#include <array>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/resourceNames.h"

namespace lantern {

namespace {

constexpr std::array guardedResources{objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE,
                                      objectCateID::ORE};

}  // namespace

StoreHouseViewController::StoreHouseViewController(IdPair storehouse)
    : ResourceScreenBase(storehouse, "cangku.json") {
    offerMoreInfo();
    for (const int resourceID : guardedResources)
        label("lab_" + resourceNames.at(resourceID) + "_title").setText(objectName(resourceID));
}

void StoreHouseViewController::refreshView() {
    ResourceScreenBase::refreshView();
    const auto guarded = lookup<BuildLT>().GetResourceAmount(buildingID().ObjectID, buildingLevel());
    // Without an entry for this building and level the number labels keep their former text.
    if (!guarded) return;

    for (const int resourceID : guardedResources)
        label("lab_" + resourceNames.at(resourceID) + "_num")
            .setText(convertNumberWithUnit(static_cast<double>(valueOf(*guarded, resourceID))));
}

}  // namespace lantern
