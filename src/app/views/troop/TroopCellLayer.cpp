/*
 * Builds a grid cell in its constructor from the id and the counts given; later calls change only
 * the lock and the count.
 */
#include "app/views/troop/TroopCellLayer.h"

#include <fmt/core.h>

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/input.h"

namespace lantern {
namespace {

constexpr Color lockedShade{96, 96, 104};

}  // namespace

TroopCellLayer::TroopCellLayer(std::string_view layoutFile, const TroopCellData& data, Callback callback)
    : LayoutView(layoutFile), kind_(data.ObjectID) {
    setName(fmt::format("troop_{}", kind_));
    image("img_troop").setImage(objectIcon(kind_));
    label("lab_troop_name").setText(objectName(kind_));
    // The handler holds its own copies of the kind and the callback, so it does not reach back
    // into the cell.
    onClick(button("btn_troop"), [kind = kind_, callback = std::move(callback)] { callback(kind); });

    // A count of 0 still shows its badge, whereas 0 troops in healing show none.
    if (data.count) setTroopCount(*data.count);
    if (data.curing > 0) {
        widget("img_heal_num").setVisible(true);
        label("lab_heal_num").setText(convertkDecimalStyle(data.curing));
    }
}

// True means unlocked: it hides the lock and restores the full colour.
void TroopCellLayer::LockImg(bool isUnlocked) {
    widget("img_lock").setVisible(!isUnlocked);
    image("img_troop").setColor(isUnlocked ? colors::white : lockedShade);
}

void TroopCellLayer::setTroopCount(Amount count) {
    widget("img_troop_num").setVisible(true);
    label("lab_troop_num").setText(convertkDecimalStyle(count));
}

}  // namespace lantern
