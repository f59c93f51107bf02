/*
 * Shows the rewards for rating the game and reacts to the one button. The constructor borrows
 * another window's layout, hides what does not fit and adds a row per reward. A tap runs rate,
 * which sets rated_, and closeWindow reads that flag to decide whether the screens beneath go too.
 */
#include "app/controllers/activity/CommentStarWindow.h"

#include "app/config/ItemLibClassify.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"
#include "framework/ui/UIListView.h"
#include "platform/Device.h"

namespace lantern {
namespace {

class StarRewardRow : public LayoutView {
public:
    StarRewardRow(int objectID, Amount count) : LayoutView("activity_star_reward.json") {
        image("img_frame").setImage(ItemLibClassify::getQualityFrame(objectID));
        image("img_icon").setImage(objectIcon(objectID));
        label("lab_name").setText(objectName(objectID));
        label("lab_count").setText("x" + numberText(static_cast<double>(count)));
    }
};

}  // namespace

CommentStarWindow::CommentStarWindow(const Pairs& reward)
    : WindowBase({.title = i18n("activity_comment_star_title"), .layout = "jiao_qian_jie_mian_more.json"}) {
    label("lab_rmb").setText(i18n("activity_comment_star_btn_desc"));
    label("lab_content").setText(i18n("activity_comment_star_title"));
    // The ground is the offers' window, whose caption names an offer and whose button buys.
    widget("img_title_bg").setVisible(false);
    widget("img_title").setVisible(false);
    button("btn_recharge").setButtonLabelString(i18n("activity_comment_star_btn"));
    UIListView& rows = list("listview");
    // In each pair the key is the object's id and the value how many of it are given.
    for (const auto& entry : reward)
        rows.addRow<StarRewardRow>(entry.key(), entry.value());
    onClick(button("btn_recharge"), [this] { rate(); });
}

void CommentStarWindow::rate() {
    // Disabled first, so that further taps cannot send the request again from this window.
    button("btn_recharge").setButtonEnabled(false);
    rated_ = true;
    sharedMgr<ActivityMgr>().RequestCommentStarReward();
    device().native.showRating();
    label("lab_rmb").setText(i18n("activity_comment_star_click_btn_desc"));
}

void CommentStarWindow::closeWindow() {
    // The event list sends its requests only in its constructor, so it has to be opened afresh to
    // learn of the new state.
    if (rated_) popToMain();
    WindowBase::closeWindow();
}

}  // namespace lantern
