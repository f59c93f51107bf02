/*
 * Shows the name of an alliance rank as a list heading, with a button that opens the screen on
 * that rank.
 */
#include "app/views/alliance/AlliacneMemberTitleCell.h"

#include "app/controllers/alliance/AllianceRightInfoController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

AlliacneMemberTitleCell::AlliacneMemberTitleCell() : LayoutView("lian_meng5_huadong_1.json") {
    UIPushButton& help = button("btn_help");
    help.setSwallowsTouches(false);
    // The post is read when the button is pressed, so the screen matches the latest setPost, not
    // the value at construction.
    onClick(help, [this] { pushScreen<AllianceRightInfoController>(post_); });
}

void AlliacneMemberTitleCell::setPost(int post) {
    post_ = post;
    label("lab_rank").setText(objectName(post));
}

}  // namespace lantern
