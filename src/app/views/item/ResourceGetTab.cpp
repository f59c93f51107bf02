#include "app/views/item/ResourceGetTab.h"

#include <utility>

#include "app/constant/objectCateID.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/formats.h"

namespace lantern {

ResourceGetTab::ResourceGetTab(int resourceID, Listener listener)
    : TabBar("resource_tab.json", {{"btn_stone", &Titles::title1},
                                   {"btn_wood", &Titles::title2},
                                   {"btn_ore", &Titles::title3},
                                   {"btn_food", &Titles::title4},
                                   {"btn_silver", &Titles::title5}}),
      onChosen_(std::move(listener)) {
    showSelected(resourceID);
    followStock(objectCateID::STONE, label("lab_stone"));
    followStock(objectCateID::WOOD, label("lab_wood"));
    followStock(objectCateID::ORE, label("lab_ore"));
    followStock(objectCateID::FOOD, label("lab_food"));
    followStock(objectCateID::SILVER, label("lab_silver"));
}

void ResourceGetTab::followStock(int resourceID, Label& count) {
    const auto redraw = [resourceID, &count] {
        count.setText(convertNumberWithUnit(double(sharedMgr<PlayerMgr>().GetGoodsCount(resourceID))));
    };
    redraw();
    keep(sharedMgr<PlayerMgr>().addObjectIDEventListener(resourceID, 0,
                                                         [redraw](const GoodsEvent&) { redraw(); }));
}

}  // namespace lantern
