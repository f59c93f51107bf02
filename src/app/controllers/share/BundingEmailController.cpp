/*
 * Offers the account-binding reward through one layout row whose single button changes its meaning
 * with the status held by SharedMgr. BundingEmailLayer fills itself from what is already known,
 * then asks for fresh data and fills again when the event arrives. fill records the status and
 * sets up the button; act later goes by that recorded status, so what a press does matches what
 * the button last offered. The controller only sets the title and adds the row.
 */
#include "app/controllers/share/BundingEmailController.h"

#include <vector>

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/ViewEvents.h"
#include "app/models/share/ShareEvents.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/general/SingleCell.h"
#include "framework/ui/UIListView.h"
#include "platform/Device.h"

namespace lantern {
namespace {

class BundingEmailLayer : public LayoutView {
public:
    BundingEmailLayer() : LayoutView("bunding_email.json") {
        label("lab_desc").setText(i18n("bunding_mail_tip"));
        label("lab_title").setText(i18n("bunding_mail_des"));
        label("lab_reward").setText(i18n("bunding_mail_reward"));
        button("btn_ok").setButtonLabelString(i18n("bunding_mail_btn"));
        button("btn_ok").setButtonEnabled(false);
        onClick(button("btn_ok"), [this] { act(); });
        // What the More menu learnt shows at once; until the service has said, the button waits.
        if (sharedMgr<SharedMgr>().knowsBundingEmailStatus()) fill();
        listen(gViewEvent(),
               [this](const ViewEventEnum::event_request_bunding_email_data_success&) { fill(); });
        // The listener is in place before the request goes out, so an early answer is not missed.
        sharedMgr<SharedMgr>().requestBundingEmailRewardList();
    }

private:
    /// What the service pays for the binding, a row each, stacked in the middle of the area.
    void showRewards() {
        Node& area = widget("panel_reward");
        // fill may run more than once, so earlier rows leave the area before the list of pointers
        // to them is cleared.
        for (SingleCell* shown : rewardRows_)
            shown->removeSelf();
        rewardRows_.clear();
        const RewardPairs& rewards = sharedMgr<SharedMgr>().getBundingEmailRewardList();
        for (const RewardPair& reward : rewards)
            rewardRows_.push_back(
                &area.add<SingleCell>(SingleCell::Data{.objID = reward.key,
                                                       .desc = objectName(reward.key),
                                                       .num = std::to_string(reward.value),
                                                       .isBK = rewardRows_.size() % 2 == 1}));
        // Half the total height above the centre gives the first row's top. Three rows of 40 in an
        // area centred at 100 start at 100 + 60 = 160 and follow at 120 and 80, ending at 40.
        double top = area.size().center().y;
        for (SingleCell* row : rewardRows_)
            top += row->size().height / 2;
        for (SingleCell* row : rewardRows_) {
            row->align(anchor::top, {area.size().center().x, top});
            top -= row->size().height;
        }
    }

    void fill() {
        showRewards();
        status_ = sharedMgr<SharedMgr>().getBundingEmailStatus();
        UIPushButton& act = button("btn_ok");
        switch (status_) {
            case BindingStatus::NotBound:
                act.setButtonLabelString(i18n("bunding_mail_btn"));
                act.setButtonEnabled(true);
                break;
            case BindingStatus::Claimable:
                act.setButtonLabelString(i18n("get_reward"));
                act.setButtonEnabled(true);
                break;
            case BindingStatus::Claimed:
                act.setButtonLabelString(i18n("tip_repeat_get"));
                act.setButtonEnabled(false);
                break;
            // The label stays as it was; pressing the button in this state sends nothing and only
            // disables it.
            case BindingStatus::Settled: act.setButtonEnabled(true); break;
        }
    }

    void act() {
        UIPushButton& act = button("btn_ok");
        switch (status_) {
            case BindingStatus::NotBound:
                device().native.Logout();
                popToMain();
                break;
            case BindingStatus::Claimable:
                WaitingView::startWaiting(act);
                sharedMgr<SharedMgr>().getBundingEmailReward();
                break;
            case BindingStatus::Settled:
            case BindingStatus::Claimed: act.setButtonEnabled(false); break;
        }
    }

    // This starting value is not acted on, because the button stays disabled until fill has stored
    // the status from SharedMgr.
    BindingStatus status_ = BindingStatus::NotBound;
    std::vector<SingleCell*> rewardRows_;
};

}  // namespace

BundingEmailController::BundingEmailController() : SimpleControllerBase("invitation_code.json") {}

void BundingEmailController::viewDidLoad() {
    setTitle(i18n("bunding_mail_title"));
    list("list_panel").addRow<BundingEmailLayer>();
}

}  // namespace lantern
