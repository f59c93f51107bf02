/*
 * Supplies the line pictures for GoldBundleCell, asking for the big variant when the object's
 * category is gold and the normal one otherwise.
 */
#include "app/views/goblin/ExchangeShopGoldCellView.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"

namespace lantern {

void ExchangeShopGoldCellView::showContentIcon(LayoutView& line, int objectID) {
    const bool isGold = ItemLibClassify::GetCateIDOID(objectID) == objectCateID::GOLD;
    line.image("img_icon").setImage(objectIcon(objectID, {.isBig = isGold}));
}

}  // namespace lantern
