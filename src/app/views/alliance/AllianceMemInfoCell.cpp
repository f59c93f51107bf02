/*
 * Draws a reusable member row, whose mode decides both the button's text and what a press does.
 * resetData stores the mode and the member and draws at once; later change events for that player
 * redraw only the name, power and login time.
 */
#include "app/views/alliance/AllianceMemInfoCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/alliance/AllianceManagePopWin.h"
#include "base/Numbers.h"
#include "base/Runtime.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

AllianceMemInfoCell::AllianceMemInfoCell() : LayoutView("lian_meng5_huadong_2.json") {
    UIPushButton& manage = button("btn_manage");
    // Touches on the button are also passed on, so a drag that starts there can still move the
    // list.
    manage.setSwallowsTouches(false);
    onClick(manage, [this] { act(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // A row has no member before its first resetData, so that is tested before the id is read.
        if (member_ && event.type == OperateType::CHANGE && event.PlayerID == member_->pid()) showPlayer();
    });
}

void AllianceMemInfoCell::resetData(Type mode, AllianceMember member) {
    mode_ = mode;
    member_ = std::move(member);
    UIPushButton& manage = button("btn_manage");
    manage.setButtonLabelString(
        i18n(mode == Type::member_manage ? "btn_title_manage" : "player_info_btn_mail"));
    manage.setButtonEnabled(member_->pid() != sharedMgr<PlayerMgr>().GetPlayerid());
    showPlayer();
}

// Both branches write all three labels, so a reused row keeps nothing of the member it showed
// before.
void AllianceMemInfoCell::showPlayer() {
    const auto* player = sharedMgr<OtherMgr>().GetPlayerData(member_->pid());
    if (!player) {
        label("lab_name").setText(numberText(member_->pid()));
        label("lab_power").setText("0");
        label("lab_time").setText("");
        return;
    }
    label("lab_name").setText(player->playername());
    label("lab_power").setText(numberText(static_cast<double>(player->power())));
    label("lab_time")
        .setText(convertTimeStringToTimeBeforeString(player->logintime(), runtime().clock.seconds()));
}

void AllianceMemInfoCell::act() {
    if (!member_) return;
    if (mode_ == Type::member_look) {
        openScreen(MailSendRoute{.receivers = {member_->pid()}});
        return;
    }
    // The name is taken from the label, so the window gets the player's id as the name while no
    // record is held.
    addWidgetToCurWindow(make<AllianceManagePopWin>(label("lab_name").text(), member_));
}

}  // namespace lantern
