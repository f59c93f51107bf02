/*
 * Fills one reward row from an object id and a count, taking the picture, frame and name from the
 * id and shortening the count through `convertkDecimalStyle`.
 */
#include "app/views/recharge/RechargeCellCenterLayer.h"

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/views/recharge/offerLooks.h"

namespace lantern {

RechargeCellCenterLayer::RechargeCellCenterLayer(int objectID, Amount count)
    : LayoutView("jiao_qian_jie_mian_huadong_2.json") {
    showRewardIcon(*this, "img_item", "img_frame", objectID);
    label("lab_name").setText(objectName(objectID));
    label("lab_count").setText(convertkDecimalStyle(count));
}

}  // namespace lantern
