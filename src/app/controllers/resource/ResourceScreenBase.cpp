/*
 * Supplies what the resource screens share. The constructor sets the description, and derived
 * screens call the offer methods for the buttons that they have, and showAmount() whenever they
 * refresh.
 */
#include "app/controllers/resource/ResourceScreenBase.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"

namespace lantern {

ResourceScreenBase::ResourceScreenBase(IdPair building, std::string_view layoutFile)
    : BuildingBaseController(building, layoutFile) {
    // The text is looked up by ObjectID alone, so PrivateID plays no part in it.
    label("lab_description").setText(objectDescription(building.ObjectID));
}

void ResourceScreenBase::offerMoreInfo() {
    // The callback copies the id and does not refer back to the screen.
    onClick(button("btn_moreinfo"), [id = buildingID()] { openBuildingInfo(id); });
}

void ResourceScreenBase::offerResource(std::string_view buttonName, int resourceID) {
    onClick(button(buttonName), [resourceID] { openScreen(ResourceGetRoute{resourceID}); });
}

void ResourceScreenBase::showAmount(std::string_view labelName, Amount amount) {
    label(labelName).setText(convertkDecimalStyle(amount));
}

}  // namespace lantern
