#include "app/controllers/alliance/AllianceSignController.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

using AllianceLogic::badge_range;
using AllianceLogic::flag_range;

void AllianceSignController::viewDidLoad() {
    setTitle(i18n("alliance_right_8"));
    label("lab_tips").setText("");
    onClick(button("btn_left"), [this] { stepEmblem(-1); });
    onClick(button("btn_right"), [this] { stepEmblem(1); });
    onClick(button("btn_up"), [this] { stepFlag(1); });
    onClick(button("btn_down"), [this] { stepFlag(-1); });
    onClick(button("btn_reset"), [this] { reset(); });
    onClick(button("btn_confirm"), [this] { confirm(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_set_alliancebadge_success&) { reset(); });
    // A refusal has said why; the pair shown may be sent again, or changed first.
    listen(gViewEvent(), [this](const ViewEventEnum::event_set_alliancebadge_refused&) {
        button("btn_confirm").setButtonEnabled(true);
    });
    reset();
}

/// Back to the alliance's badge, or to the first pair before its record has come.
void AllianceSignController::reset() {
    topUrl_ = badge_range.begin_id;
    bottomUrl_ = flag_range.begin_id;
    if (const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo()) {
        if (badge_range.holds(alliance->info.topurl())) topUrl_ = alliance->info.topurl();
        if (flag_range.holds(alliance->info.bottomurl())) bottomUrl_ = alliance->info.bottomurl();
    }
    button("btn_confirm").setButtonEnabled(true);
    draw();
}

void AllianceSignController::stepEmblem(int by) {
    topUrl_ = badge_range.step(topUrl_, by);
    draw();
}

void AllianceSignController::stepFlag(int by) {
    bottomUrl_ = flag_range.step(bottomUrl_, by);
    draw();
}

/// A complete badge is drawn without its flag, which then cannot be changed.
void AllianceSignController::draw() {
    image("img_icon").setImage(fmt::format("{}.png", topUrl_));
    image("img_bg").setImage(fmt::format("{}.png", bottomUrl_));
    const bool onFlag = topUrl_ <= AllianceLogic::LastEmblemOnFlag;
    image("img_bg").setVisible(onFlag);
    button("btn_up").setVisible(onFlag);
    button("btn_down").setVisible(onFlag);
}

/// Disabled before the request goes, so that an answer that comes at once finds it so.
void AllianceSignController::confirm() {
    UIPushButton& accept = button("btn_confirm");
    accept.setButtonEnabled(false);
    if (sharedMgr<AllianceExtMgr>().SetAllianceBadge(topUrl_, bottomUrl_) !=
        AllianceBaseMgr::result::PlayerOperationNeedServerResponse)
        accept.setButtonEnabled(true);
}

}  // namespace lantern
