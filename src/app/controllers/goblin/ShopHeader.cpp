/*
 * Fills the parts that the shop screens share, finding them by name in the layout it is given. A
 * layout passed here therefore needs img_icon, lab_desc and, for the countdown, lab_countdown.
 */
#include "app/controllers/goblin/ShopHeader.h"

#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/city/buildingPortrait.h"
#include "engine/Sprite.h"

namespace lantern {

void showShopHeader(LayoutView& screen) {
    screen.image("img_icon").setImage(buildingPicture(Build_Cate::Build_GoblinShop, 1));
    screen.label("lab_desc").setText(objectDescription(objectCateID::GOBLIN_SHOP_ITEM));
}

void showShopCountdown(LayoutView& screen, int managerID) {
    const Amount left = sharedMgr<ShopMgr>().GetShopOpenLastTime(managerID);
    // The label is not touched at zero or below, so a timer may go on calling this after the
    // shop's time is up.
    if (left <= 0) return;
    screen.label("lab_countdown")
        .setText(i18n("remaining_time", {{"time", getTimeStringBySeconds(static_cast<double>(left))}}));
}

}  // namespace lantern
