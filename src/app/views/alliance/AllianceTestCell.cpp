/*
 * Gives shop grids a common cell: the setters format what a shop passes in, and the button leads
 * to the shop's own btnDetailCheck.
 */
#include "app/views/alliance/AllianceTestCell.h"

#include "app/util/rules/formats.h"
#include "app/util/view/input.h"

namespace lantern {

AllianceTestCell::AllianceTestCell() : LayoutView("alliance_goods_cell.json") {
    // The virtual call is made at the tap, when the object is complete, so it reaches the derived
    // cell's override.
    onClick(button("btn_detail"), [this] { btnDetailCheck(); });
    setObjectNum(0);
}

void AllianceTestCell::setMoneyIcon(std::string_view image) {
    // An empty name keeps the picture already there.
    if (!image.empty()) this->image("img_money").setImage(image);
}

void AllianceTestCell::setObjectIcon(std::string_view image) {
    if (!image.empty()) this->image("img_obj").setImage(image);
}

void AllianceTestCell::setMoneyNum(Amount price) {
    label("lab_price").setText(price > 0 ? convertkDecimalStyle(price) : "");
}

void AllianceTestCell::setObjectNum(Amount count) {
    widget("panel_count").setVisible(count > 0);
    label("lab_count").setText(count > 0 ? convertkDecimalStyle(count) : "");
}

void AllianceTestCell::setStarNum(Amount marks) {
    // Unlike the price and the count, having no marks is shown, as 0.
    label("lab_star").setText(marks > 0 ? convertkDecimalStyle(marks) : "0");
}

void AllianceTestCell::setDescText(std::string_view text) {
    label("lab_name").setText(std::string(text));
}

}  // namespace lantern
