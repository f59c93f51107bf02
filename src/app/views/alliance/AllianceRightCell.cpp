/*
 * Shows the icon and name of one rank, using its position as the object id for both, and opens the
 * screen of that rank's rights from the button.
 */
#include "app/views/alliance/AllianceRightCell.h"

#include "app/controllers/alliance/AllianceRightInfoController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

AllianceRightCell::AllianceRightCell(int position) : LayoutView("guan_li_chen_yuan_dengji.json") {
    image("img_obj").setImage(objectIcon(position));
    label("lab_obj_name").setText(objectName(position));
    UIPushButton& details = button("btn_detail");
    details.setSwallowsTouches(false);
    // The position is captured by value because the tap comes after the constructor's argument is
    // gone.
    onClick(details, [position] { pushScreen<AllianceRightInfoController>(position); });
}

}  // namespace lantern
