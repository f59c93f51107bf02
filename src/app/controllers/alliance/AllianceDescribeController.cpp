/*
 * Edits the alliance's introduction in one field, with a character count beside it, and sends it
 * on the check button. The text must pass isSoundMessage() first, except an empty one, which is
 * sent without the test.
 */
#include "app/controllers/alliance/AllianceDescribeController.h"

#include <fmt/core.h>

#include "app/config/TextRules.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

void AllianceDescribeController::viewDidLoad() {
    setTitle(i18n("alliance_right_6"));
    UIInput& box = field("field_describe");
    box.setMaxLength(limit);
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    // Without a record the field starts empty, and a record that comes later doesn't fill it.
    box.setText(alliance ? alliance->info.introduction() : "");
    // One handler serves all three callbacks. The text was set before they were added, so the
    // first count is written by the call below.
    for (auto subscribe : {&UIInput::onBegan, &UIInput::onChanged, &UIInput::onEnded})
        (box.*subscribe)([this](const std::string&) { showCount(); });
    showCount();
    onClick(button("btn_check"), [this] { btnConfirmCheck(); });
}

void AllianceDescribeController::onCleanup() {
    // Editing ends before the base class cleans up.
    field("field_describe").endEditing();
    SimpleControllerBase::onCleanup();
}

void AllianceDescribeController::showCount() {
    label("lab_num").setText(fmt::format("{}/{}", calcCharCount(field("field_describe").getText()), limit));
}

void AllianceDescribeController::btnConfirmCheck() {
    const std::string& text = field("field_describe").getText();
    if (!text.empty() && !isSoundMessage(text, Lines::Many))
        return ErrHandle::PopupTip({.content = i18n("content_hidden_marks")});
    sharedMgr<AllianceBaseMgr>().EditIntroduction(text);
}

}  // namespace lantern
