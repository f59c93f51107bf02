/*
 * Shows the player's loyalty points above a menu with two entries, each of which pushes its own
 * shop screen. The points are drawn once while loading and again whenever the alliance manager
 * reports an event for that currency.
 */
#include "app/controllers/alliance/AllianceShopListController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/alliance/AllianceCatalogueController.h"
#include "app/controllers/alliance/AllianceShopController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/general/MenuScrollView.h"

namespace lantern {

void AllianceShopListController::viewDidLoad() {
    setName("AllianceShopListController");
    setTitle(i18n("alliance_shop"));
    label("lab_name").setText(objectName(objectCateID::LOYAL_POINT));
    updateLoyaltyPoints();
    Node& holder = widget("panel_menu");
    // The menu takes its size from the holder in the layout, so it fills that panel. Its callbacks
    // capture nothing and thus do not depend on this screen.
    holder.add<MenuScrollView>(MenuScrollView::Options{
        .viewRect = Rect(holder.size()),
        .itemlist = {{.title = i18n("items_shop"),
                      .icon = "alliance_shop.png",
                      .callback = [] { pushScreen<AllianceShopController>(); }},
                     {.title = i18n("items_menu"), .icon = "icon_alliance_catalogue.png", .callback = [] {
                          pushScreen<AllianceCatalogueController>();
                      }}}});
    // Handed to keep so that the registration is held beyond this function; the handler uses this
    // screen's label.
    keep(sharedMgr<AllianceBaseMgr>().addCateIDEventListener(
        objectCateID::LOYAL_POINT, [this](const GoodsEvent&) { updateLoyaltyPoints(); }));
}

void AllianceShopListController::updateLoyaltyPoints() {
    label("lab_num").setText(convertkDecimalStyle(AllianceExtLogic::GetAllianceLoyalty()));
}

}  // namespace lantern
