/*
 * Takes a typed gift code and hands it to SharedMgr, hiding the input box until the answer.
 * InvitationCodeLayer uses the same layout as the binding reward screen, but hides its title and
 * shows its input panel. redeem does the whole exchange: it empties the box, sends the code and
 * passes giveBack along to restore the box.
 */
#include "app/controllers/share/InvitationCodeController.h"

#include "app/models/share/SharedMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

class InvitationCodeLayer : public LayoutView {
public:
    InvitationCodeLayer() : LayoutView("bunding_email.json") {
        label("lab_desc").setText(i18n("invitation_code_tip"));
        label("lab_title").setVisible(false);
        Label& heading = label("lab_reward");
        heading.setText(i18n("invitation_code_reward"));
        heading.setFontSize(36);
        widget("panel_input").setVisible(true);
        label("lab_input_desc").setText(i18n("invitation_code_desc"));
        label("lab_input_title").setText(i18n("invitation_code_input"));
        onClick(button("btn_ok"), [this] { redeem(); });
    }

private:
    void redeem() {
        UIInput& box = field("field_code");
        // Copied before the box is emptied, as both the request and giveBack need it.
        const std::string typed = box.getText();
        box.setText("");
        box.setVisible(false);
        box.setEnabled(false);
        const auto giveBack = [this, alive = weak_from_this(), typed](std::optional<int> status) {
            if (!alive.lock()) return;
            UIInput& again = field("field_code");
            again.setVisible(true);
            again.setEnabled(true);
            // A status of whatever value means the code was asked about, so the box stays empty;
            // without one the text returns.
            if (!status) again.setText(typed);
        };
        sharedMgr<SharedMgr>().getInvitationCodeReward(
            typed, [] {}, giveBack);
    }
};

}  // namespace

InvitationCodeController::InvitationCodeController() : SimpleControllerBase("invitation_code.json") {}

void InvitationCodeController::viewDidLoad() {
    setTitle(i18n("invitation_code_title"));
    list("list_panel").addRow<InvitationCodeLayer>();
}

}  // namespace lantern
