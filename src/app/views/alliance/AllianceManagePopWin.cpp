/*
 * Offers the actions for one member and closes once one is chosen. The buttons for rank and
 * removal are switched on by comparing the two posts when the window is made, so a later change of
 * post does not alter them. Removal goes through a question window first, and this window stays
 * open behind it.
 */
#include "app/views/alliance/AllianceManagePopWin.h"

#include "app/constant/AllianceDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/alliance/AllianceMemChangeRankPop.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

AllianceManagePopWin::AllianceManagePopWin(std::string name, AllianceMember member)
    : WindowBase({.title = i18n("btn_title_manage"),
                  .wType = WindowType::Medium,
                  .layout = "cha_kan_te_quan_tan_chu_kuang.json"}),
      name_(std::move(name)),
      member_(std::move(member)) {
    label("lab_name").setText(name_);
    const tutorial::AllianceMemberPB* own = sharedMgr<AllianceBaseMgr>().GetPlayerInfo();
    // Without an own member record there is no post to compare, and both officer buttons are off.
    const bool officer = outranks(own ? std::optional(own->post()) : std::nullopt, member_->post());
    button("btn_rank").setButtonEnabled(officer);
    button("btn_outof").setButtonEnabled(officer);
    onClick(button("btn_gift"), [this] {
        openScreen(AllianceMemGiftPopRoute{});
        close();
    });
    onClick(button("btn_message"), [this] {
        openScreen(MailSendRoute{.receivers = {member_->pid()}});
        close();
    });
    onClick(button("btn_rank"), [this] {
        addWidgetToCurWindow(make<AllianceMemChangeRankPop>(name_, member_));
        close();
    });
    onClick(button("btn_outof"), [this] { confirmRemoval(); });
}

// A president outranks everyone but a president, a vice president only members and elites, so not
// another vice president. An empty own post equals neither and gives false.
bool AllianceManagePopWin::outranks(std::optional<int> ownPost, int post) {
    if (ownPost == AORG_APOS_PRESIDENT) return post != AORG_APOS_PRESIDENT;
    if (ownPost == AORG_APOS_VICEPRESIDENT) return post == AORG_APOS_MEMBER || post == AORG_APOS_ELITE;
    return false;
}

void AllianceManagePopWin::confirmRemoval() {
    openWindow<SimpleWindow>(SimpleWindow::Options{
        .title = i18n("btn_title_outof"),
        .content = i18n("alliance_outof_message"),
        .lBtnTitle = i18n("btn_title_sure"),
        .lBtnCallback =
            [pid = member_->pid(), self = weak(*this)] {
                // The id is copied and the window held weakly, so the removal can still be sent if
                // this window has gone before the answer.
                sharedMgr<AllianceBaseMgr>().RemoveMember(pid);
                if (const auto window = self.lock()) window->close();
            },
        .rBtnTitle = i18n("btn_title_cancel"),
    });
}

}  // namespace lantern
