/*
 * Edits the alliance's name and tag in two fields and sends both once the rename item is used. An
 * editing event runs its field's check, stores the result in that field's flag and sets the button
 * from both flags. Confirming opens the item window, whose callback returns to sendChangeCmd; that
 * sends the two texts and closes the screen.
 */
#include "app/controllers/alliance/AllianceRenameController.h"

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/SpecialItem.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

constexpr std::size_t leastLength = 3;

class RenameForm : public LayoutView {
public:
    RenameForm() : LayoutView("lian_meng_xian_qing.json") {}
};

// check() recognises a banned word by comparing this result with the text that went in.
std::string masked(const std::string& text) {
    return lookup<PlayerLT>().CheckLeachKeyWord(text).text;
}

}  // namespace

// The form is added as a row here, before viewDidLoad looks up labels and fields by name.
AllianceRenameController::AllianceRenameController() : SimpleControllerBase("alliance_form_screen.json") {
    list("list_form").addRow<RenameForm>();
}

void AllianceRenameController::viewDidLoad() {
    setTitle(i18n("alliance_right_5"));
    label("lab_title_1").setText(i18n("alliance_current_name"));
    label("lab_title_2").setText(i18n("alliance_change_name"));
    label("lab_title_3").setText(i18n("alliance_change_sign"));
    label("lab_obj_name_limit").setText(i18n("tip_least_input", {{"num", leastLength}}));
    label("lab_obj_name_limit_2").setText(i18n("tip_permit_input", {{"num", name_.limit}}));
    label("lab_new_label_limit").setText(i18n("tip_least_input", {{"num", leastLength}}));
    label("lab_new_label_limit_2").setText(i18n("tip_permit_input", {{"num", flag_.limit}}));
    label("lab_obj_tips")
        .setText(i18n("tip_rename_alliance", {{"name", objectName(SpecialItem::ALLIANCE_CHANGE_NAME)}}));
    // The fields are filled before their handlers are set below, so the present name and tag start
    // no request. Without a record they keep what the layout gives them.
    if (const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo()) {
        label("lab_obj_name").setText(alliance->info.name());
        field("field_name").setText(alliance->info.name());
        field("field_label").setText(alliance->info.sign());
    }
    // The three editing events share one handler per field. The captured pointer refers to a
    // member of this controller, and comparing it with the address of name_ tells which field is
    // meant.
    for (Check* checked : {&name_, &flag_}) {
        UIInput& box = field(checked->field);
        auto run = [this, checked](const std::string&) { checked == &name_ ? checkName() : checkFlag(); };
        box.onBegan(run);
        box.onChanged(run);
        box.onEnded(run);
    }
    // Calls check() directly, because checkName() and checkFlag() would also send a request for
    // each text that passes. This first pass gives the button its starting state.
    name_.passed = check(name_);
    flag_.passed = check(flag_);
    button("btn_check").setButtonEnabled(name_.passed && flag_.passed);
    onClick(button("btn_check"), [this] { btnConfirmCheck(); });
}

// Editing ends first, so both fields are looked up before the base class does its own cleanup.
void AllianceRenameController::onCleanup() {
    field("field_name").endEditing();
    field("field_label").endEditing();
    SimpleControllerBase::onCleanup();
}

// Asks the manager about a name only once it has passed here. The button follows the two flags and
// does not wait for the answer.
void AllianceRenameController::checkName() {
    name_.passed = check(name_);
    if (name_.passed) sharedMgr<AllianceBaseMgr>().ReqAllianceInfoByAName(field(name_.field).getText());
    button("btn_check").setButtonEnabled(name_.passed && flag_.passed);
}

void AllianceRenameController::checkFlag() {
    flag_.passed = check(flag_);
    if (flag_.passed) sharedMgr<AllianceBaseMgr>().ReqAllianceInfoByASign(field(flag_.field).getText());
    button("btn_check").setButtonEnabled(name_.passed && flag_.passed);
}

// Tests run from cheap to thorough: empty, then white space and unsound names, then banned words.
// Each outcome sets both the text and the colour of the hint, because the label would otherwise
// keep those of the check before, such as red after an error that has been corrected.
bool AllianceRenameController::check(Check& checked) {
    UIInput& box = field(checked.field);
    Label& hint = label(checked.hint);
    const std::string text = box.getText();
    if (text.empty()) {
        hint.setText(i18n("alliance_input_name_tip", {{"count", checked.limit}}));
        hint.setColor(palette::text);
        return false;
    }
    if (hasWhiteSpace(text) || !isSoundName(text)) {
        // White space takes precedence when both conditions hold, so the player sees one reason at
        // a time.
        hint.setText(i18n(hasWhiteSpace(text) ? "tip_error_alliance_name" : "name_needs_letters"));
        hint.setColor(palette::red);
        return false;
    }
    // Fails even though the field now holds the masked text, which is judged afresh at the next
    // check.
    if (const std::string clean = masked(text); clean != text) {
        box.setText(clean);
        hint.setText(i18n("reenter_because_of_shielded"));
        hint.setColor(palette::red);
        return false;
    }
    hint.setText(i18n("tip_least_input", {{"num", leastLength}}));
    hint.setColor(palette::text);
    return true;
}

void AllianceRenameController::btnConfirmCheck() {
    // The item window may still call back after this screen has gone, so the callback holds a weak
    // reference and then does nothing.
    openScreen(
        PropWindowRoute{.objID = SpecialItem::ALLIANCE_CHANGE_NAME, .useCallback = [self = weak(*this)] {
                            if (const auto screen = self.lock()) screen->sendChangeCmd();
                        }});
}

void AllianceRenameController::sendChangeCmd() {
    // The fields are read and masked anew at the moment of sending, since the earlier checks
    // stored only flags and no text.
    sharedMgr<AllianceBaseMgr>().EditNameAndSign(masked(field(name_.field).getText()),
                                                 masked(field(flag_.field).getText()));
    close();
}

}  // namespace lantern
