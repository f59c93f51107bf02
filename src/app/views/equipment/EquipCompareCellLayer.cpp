/*
 * Builds one row that names a property and gives its value as a coloured percentage, all set in
 * the constructor.
 */
#include "app/views/equipment/EquipCompareCellLayer.h"

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/palette.h"
#include "base/Numbers.h"

namespace lantern {

EquipCompareCellLayer::EquipCompareCellLayer(int propertyID, double value, bool havebase)
    : LayoutView("equip_compare_cell.json") {
    label("lab_name").setText(objectName(propertyID));
    // A difference of exactly zero counts as a gain, with a plus and in green.
    const std::string sign = havebase && value >= 0 ? "+" : "";
    label("lab_value").setText(sign + convertPercent(value));
    label("lab_value").setColor(havebase && value < 0 ? palette::red : palette::green);
}

}  // namespace lantern
