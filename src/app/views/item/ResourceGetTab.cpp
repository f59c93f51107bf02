/*
 * Sets up the resource tabs, marks the given one and ties each count label to the player's stock.
 */
#include "app/views/item/ResourceGetTab.h"

#include <utility>

#include "app/constant/objectCateID.h"
#include "app/util/rules/formats.h"
#include "app/util/view/holdings.h"
#include "app/util/view/resourceNames.h"

namespace lantern {

ResourceGetTab::ResourceGetTab(int resourceID, Listener listener)
    : TabBar("resource_tab.json", {{"btn_stone", &Titles::title1},
                                   {"btn_wood", &Titles::title2},
                                   {"btn_ore", &Titles::title3},
                                   {"btn_food", &Titles::title4},
                                   {"btn_silver", &Titles::title5}}),
      onChosen_(std::move(listener)) {
    showSelected(resourceID);
    // The layout must have a label named "lab_" plus the name for every entry here.
    for (const auto& [id, name] : resourceNames)
        followStock(id, label("lab_" + name));
}

void ResourceGetTab::followStock(int resourceID, Label& count) {
    // Holds the label by reference but reads the amount anew on each call.
    const auto redraw = [resourceID, &count] {
        count.setText(convertNumberWithUnit(double(ownedAmount(resourceID))));
    };
    // Fills the label at once, without waiting for a change.
    redraw();
    keep(followAmount(resourceID, redraw));
}

}  // namespace lantern
