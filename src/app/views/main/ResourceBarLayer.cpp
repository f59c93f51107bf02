/*
 * Builds one button and one counter for each entry of resourceNames, whose names also form the
 * node names in the layout. Construction fills the counters once, and a reported change in one
 * amount redraws the whole set. A tap flashes the icon and opens the resource's screen after
 * openDelay.
 */
#include "app/views/main/ResourceBarLayer.h"

#include <string>

#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/util/rules/formats.h"
#include "app/util/view/effects.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/resourceNames.h"

namespace lantern {
namespace {

/// Long enough for the icon's flash to be seen.
constexpr double openDelay = 0.3;

}  // namespace

ResourceBarLayer::ResourceBarLayer() : LayoutView("resource_bar.json") {
    for (const auto& [id, name] : resourceNames) {
        onClick(button("Button_" + name), [this, resourceID = id] { openSoon(resourceID); });
        keep(followAmount(id, [this] { refreshResource(); }));
    }
    refreshResource();
}

bool ResourceBarLayer::counts(int objectID) {
    return resourceNames.contains(objectID);
}

Node* ResourceBarLayer::getResImg(int objectID) {
    return counts(objectID) ? &image("ImageView_" + resourceNames.at(objectID)) : nullptr;
}

// An amount of exactly 0 turns the counter red, and the next refresh with stock turns it white
// again.
void ResourceBarLayer::refreshResource() {
    for (const auto& [id, name] : resourceNames) {
        const Amount amount = ownedAmount(id);
        Label& counter = label("lab_" + name);
        counter.setText(convertNumberWithUnit(static_cast<double>(amount)));
        counter.setColor(amount == 0 ? macros::COLOR_RED : macros::COLOR_WHITE);
    }
}

void ResourceBarLayer::openSoon(int resourceID) {
    addHighLightSprite(*getResImg(resourceID), resourceNames.at(resourceID) + ".png");
    // A second tap within 0.3 seconds replaces the first, so that only the last resource tapped
    // opens.
    pendingOpen_.cancel();
    pendingOpen_ = after(openDelay, [resourceID] { openAsRoot(ResourceGetRoute{resourceID}); });
}

}  // namespace lantern
