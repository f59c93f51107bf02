/*
 * Builds the two pages behind a two-button tab bar: one for passing on the own invite code and
 * typing a friend's, one for claiming tier rewards. viewDidLoad sets up the bar and asks SharedMgr
 * for the data; the answer, by event or by callback, leads to openTab, which presses a tab button,
 * and the bar reports back to showTab. Pages are made there on first need and afterwards only
 * shown or hidden. Their codes and rewards are read from SharedMgr at the time a page is made.
 */
#include "app/controllers/share/FBSharedController.h"

#include "app/controllers/general/WaitingView.h"
#include "app/models/ViewEvents.h"
#include "app/models/share/ShareEvents.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/general/DescriptionWidget.h"
#include "app/views/general/RewardListWidget.h"
#include "base/Runtime.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr double TextWidth = 540;
/// The answer to a claim that went through.
constexpr int ClaimedStatus = 2;

/// A line of text as a row of its own, centred across the list.
void addText(UIListView& rows, const std::string& text, double width = TextWidth) {
    auto line = make<Label>(text, 24);
    line->setAlignment(TextAlign::Center);
    line->setBox({width, 0});
    auto row = make<Node>();
    // The row takes its height from the label, so text and box width must be set before this.
    row->setSize({rows.size().width, line->size().height});
    line->align(anchor::center, row->size().center());
    row->addChild(line);
    rows.insertRowView(row);
}

/// The invitation as it is shared: the greeting, the code, the link and the call to enter it.
std::string invitation() {
    const std::string code = sharedMgr<SharedMgr>().getInviteCode();
    return i18n("facebook_shared_content") + "\n" + i18n("invite_code", {{"code", code}}) + "\n" +
           runtime().deployment.get("share_page") + "\n" + i18n("facebook_shared_content_2");
}

/// Where a friend's code is typed; its button sends it while the box holds something.
class InputInviteCodeView : public LayoutView {
public:
    InputInviteCodeView() : LayoutView("input_invite_code.json") {
        label("lab_code").setText(i18n("invite_code", {{"code", ""}}));
        UIInput& box = field("field_code");
        UIPushButton& send = button("btn_get");
        const auto follow = [&send](const std::string& text) { send.setButtonEnabled(!text.empty()); };
        box.onChanged(follow);
        box.onEnded(follow);
        box.onReturn(follow);
        // No change event has come yet, so the button's first state is set by hand.
        follow(box.getText());
        // box and send refer to widgets of the layout, not to locals, so the handler can use them
        // after the constructor has returned.
        onClick(send, [&box, &send] {
            if (box.getText().empty()) return;
            WaitingView::startWaiting(send);
            sharedMgr<SharedMgr>().sendCode(box.getText());
        });
    }
};

/// A tab's page: one list of its size.
class TabView : public Node {
public:
    explicit TabView(Size size) {
        setSize(size);
        rows_ = &add<UIListView>(Rect{{0, 0}, size});
        rows_->setName("list_rows");
        rows_->setItemGap(12);
    }

protected:
    UIListView& rows() { return *rows_; }

private:
    UIListView* rows_ = nullptr;
};

/// The share tab.
class FBSharedView : public TabView {
public:
    explicit FBSharedView(Size size) : TabView(size) {
        // The this-> is required: the new local would otherwise hide the inherited method in its
        // own initialiser.
        UIListView& rows = this->rows();
        addText(rows, i18n("facebook_shared_description"));
        rows.addRow<DescriptionWidget>(DescriptionWidget::Options{
            .width = 500,
            .text = invitation(),
            .labProperty = {.hAlign = TextAlign::Left, .wMargin = 50, .hMargin = 50}});
        LayoutView& share = rows.addRow<LayoutView>("fb_share_button.json");
        // The text is built again at the press, so it carries the code held then, which may differ
        // from the one shown when the page was made.
        onClick(share.button("btn_share"), [] { device().native.share(invitation()); });
        addText(rows, i18n("facebook_shared_reward_title"));
        addText(rows, i18n("facebook_shared_tip_1"));
        rows.addRow<RewardListWidget>(
            RewardListWidget::Options{.list = sharedMgr<SharedMgr>().getCodeRewardStrList()});
        rows.addRow<InputInviteCodeView>();
        addText(rows, i18n("facebook_shared_tip_2"), 500);
    }
};

/// The reward tab: a row for each tier of invited friends. A claim keeps its button taken until the answer,
/// and gives it back when the answer is no success.
class FBRewardView : public TabView {
public:
    explicit FBRewardView(Size size) : TabView(size) {
        const SharedMgr& shared = sharedMgr<SharedMgr>();
        UIListView& rows = this->rows();
        for (const InviteTier& tier : shared.getInviteRewardList()) {
            // Progress stops at the tier's goal: with 7 friends invited, a tier of 5 reads 5 of 5
            // and a tier of 10 reads 7 of 10.
            const Amount reached = std::min(shared.getInviteCount(), tier.num);
            // The tier's name is copied into the listener, which runs after the loop is over. The
            // tier status is cast by number, so both enums must keep matching values.
            rows.addRow<RewardListWidget>(RewardListWidget::Options{
                .title = i18n("facebook_invite_reward_title", {{"cur_count", reached}, {"count", tier.num}}),
                .listener = [name = tier.name](UIPushButton& button,
                                               RewardListWidget& widget) { claim(button, widget, name); },
                .list = SharedMgr::transRewardStrList(tier.reward),
                .status = RewardListWidget::Status{static_cast<int>(tier.status)}});
        }
    }

private:
    static void claim(UIPushButton& button, RewardListWidget& widget, const std::string& name) {
        widget.setStatus(RewardListWidget::Status::Claimed);
        WaitingView::startWaiting(button);
        sharedMgr<SharedMgr>().getInviteReward(
            name, [&widget, alive = widget.weak_from_this()](std::optional<int> status) {
                // An empty status compares unequal to ClaimedStatus, so a missing answer gives the
                // button back too. The weak pointer is checked first, since the page may be gone
                // by then.
                if (alive.lock() && status != ClaimedStatus)
                    widget.setStatus(RewardListWidget::Status::Claimable);
            });
    }
};

}  // namespace

FBSharedController::FBSharedController(std::optional<Enum_Tab> tab)
    : SimpleControllerBase("fb_shared.json"), openingTab_(tab.value_or(SHARED)) {
    // openTab uses tabs_, which viewDidLoad sets before it sends the request.
    listen(gViewEvent(), [this](const ViewEventEnum::event_request_shared_data_success&) { openTab(); });
}

void FBSharedController::openTab() {
    if (openingTab_ == REWARD)
        tabs_->clickRightBtn();
    else
        tabs_->clickLeftBtn();
}

void FBSharedController::viewDidLoad() {
    setTitle(i18n("send_to_friend"));
    tabs_ = &widget("panel_tabs").add<TabBarTwoBtnLayer>();
    tabs_->setTitle(
        {.title1 = i18n("share"), .title2 = i18n("reward"), .listener = [this](int tag) { showTab(tag); }});
    tabs_->showSelected(TabBarTwoBtnLayer::leftTag);
    // Without the service's answer the opening tab still shows, with what is held.
    sharedMgr<SharedMgr>().requestRewardList([alive = weak_from_this(), this](bool stored) {
        // A stored answer is left to the event listener set in the constructor, so the tab is not
        // opened from here as well.
        if (alive.lock() && !stored) openTab();
    });
}

void FBSharedController::showTab(int tag) {
    Node& page = widget("panel_page");
    const bool shared = tag == TabBarTwoBtnLayer::leftTag;
    // A reference to the member itself, so the page made below is stored there and found at the
    // next visit.
    Node*& view = shared ? shareView_ : rewardView_;
    if (!view) {
        NodePtr made =
            shared ? NodePtr(make<FBSharedView>(page.size())) : NodePtr(make<FBRewardView>(page.size()));
        view = &page.addChild(made);
    }
    if (shareView_) shareView_->setVisible(shared);
    if (rewardView_) rewardView_->setVisible(!shared);
}

}  // namespace lantern
