/*
 * Fills the row once, in its constructor: an id whose category is gold takes the big form of its
 * icon, and the translated amount is appended straight to the object's name.
 */
#include "app/views/task/TaskRewardRow.h"

#include "app/config/ItemLibClassify.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"

namespace lantern {

TaskRewardRow::TaskRewardRow(int objectID, Amount amount) : LayoutView("ren_wu_huadong_2.json") {
    setName("task_reward");
    const bool isGold = ItemLibClassify::GetCateIDOID(objectID) == objectCateID::GOLD;
    image("img_icon").setImage(objectIcon(objectID, {.isBig = isGold}));
    label("lab_name")
        .setText(objectName(objectID) +
                 i18n("task_reward_item", {{"value", numberText(static_cast<double>(amount))}}));
}

}  // namespace lantern
