/*
 * Puts a currency's icon, name and amount on the strip. setMoneyType picks the icon and name for
 * the two currencies it knows, and the single setters can replace either afterwards.
 */
#include "app/views/alliance/AllianceShopTitleView.h"

#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"

namespace lantern {

AllianceShopTitleView::AllianceShopTitleView(std::optional<int> cateid)
    : LayoutView("alliance_shop_title.json") {
    if (cateid) setMoneyType(*cateid);
}

void AllianceShopTitleView::setMoneyType(int cateid) {
    cateid_ = cateid;
    if (cateid == objectCateID::LOYAL_POINT) setMoneyIcon("icon_alliance_loyalty.png");
    if (cateid == objectCateID::ALLIANCE_FUND) setMoneyIcon("icon_alliance_gold.png");
    if (cateid == objectCateID::LOYAL_POINT || cateid == objectCateID::ALLIANCE_FUND)
        setMoneyName(objectName(cateid));
}

void AllianceShopTitleView::setMoneyIcon(std::string_view image) {
    // The parameter hides the inherited method of the same name, hence the explicit this.
    this->image("img_icon").setImage(image);
}

void AllianceShopTitleView::setMoneyNum(std::optional<std::string> text) {
    // No value leaves the label as it is, while an empty string clears it.
    if (text) label("lab_num").setText(std::move(*text));
}

void AllianceShopTitleView::setMoneyName(std::optional<std::string> text) {
    if (text) label("lab_name").setText(std::move(*text));
}

}  // namespace lantern
