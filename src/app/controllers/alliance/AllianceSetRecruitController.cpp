/*
 * Shows one switch for automatic joining and sends each change as soon as it is tapped. The tap
 * flips turnOn_ and redraws, and only then is the request made; any result other than the pending
 * one undoes the flip on the spot. A later event for the own alliance reads the record again and
 * overwrites turnOn_, so the record has the last word over the guess made at the tap.
 */
#include "app/controllers/alliance/AllianceSetRecruitController.h"

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

/// On unless the record says that it is off.
bool recruiting() {
    const AllianceRecord* alliance = alliances().GetAllianceInfo();
    return !alliance || alliance->info.isautojoin() != 0;
}

}  // namespace

AllianceSetRecruitController::AllianceSetRecruitController()
    : SimpleControllerBase("lian_meng_zhao_mu.json"), turnOn_(recruiting()) {}

void AllianceSetRecruitController::viewDidLoad() {
    setTitle(i18n("alliance_right_7"));
    label("lab_title").setText(i18n("alliance_right_7"));
    label("lab_tips").setText(i18n("alliance_recruit_tips"));
    onClick(button("btn_turn_on"), [this] { btnTurnOnCheck(); });
    // A reply that the server refused leaves the record as it was, and the switch follows the record.
    listen(alliances(), [this](const AllianceEvent& event) {
        // Without an alliance the own ID counts as 0 here, so an event that carries a real
        // alliance's ID is still dropped.
        if (event.aid != alliances().GetAllianceID().value_or(0)) return;
        turnOn_ = recruiting();
        showSwitch();
    });
    showSwitch();
}

void AllianceSetRecruitController::btnTurnOnCheck() {
    turnOn_ = !turnOn_;
    showSwitch();
    if (alliances().SetAutoJoin(turnOn_) == AllianceBaseMgr::result::PlayerOperationNeedServerResponse)
        return;
    // The flip is undone by a second flip: from on, false is shown and sent, and a result that is
    // not pending brings back true.
    turnOn_ = !turnOn_;
    showSwitch();
}

void AllianceSetRecruitController::showSwitch() {
    UIPushButton& toggle = button("btn_turn_on");
    // The pressed picture is that of the opposite state, so holding the button previews what the
    // tap will lead to.
    toggle.loadTextureNormal(turnOn_ ? "switch_on.png" : "switch_off.png");
    toggle.loadTexturePressed(turnOn_ ? "switch_off.png" : "switch_on.png");
}

}  // namespace lantern
