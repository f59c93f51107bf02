/*
 * Shows one alliance, the player's own or another, and leads to applying, writing to its leader
 * and its further screens. Opening only asks for the record; an AllianceEvent with the same id
 * then runs refreshView(), which fills the labels and sets loaded_ and leaderID_. The leader's
 * name is read from OtherMgr instead of the alliance's record, so it has a listener of its own and
 * may appear later than the rest.
 */
#include "app/controllers/alliance/AllianceInfoController.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceMemberController.h"
#include "app/controllers/alliance/AllianceReviewController.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/allianceLook.h"
#include "base/Numbers.h"

namespace lantern {

namespace {

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

bool isFull(const tutorial::AllianceInfoPB& info) {
    // An alliance exactly at the limit is full: with a limit of 50, 50 heads are full and 49 are
    // not.
    return AllianceLogic::GetMemberLimit() <= info.headcount();
}

}  // namespace

// A given id wins, then the player's own alliance; a player without one gets 0.
AllianceInfoController::AllianceInfoController(std::optional<int> aid)
    : SimpleControllerBase("lian_meng6.json"), aid_(aid ? *aid : alliances().GetAllianceID().value_or(0)) {}

void AllianceInfoController::viewDidLoad() {
    setTitle(i18n("alliance_info"));
    onClick(button("btn_apply"), [this] { alliances().ApplyAlliance(aid_); });
    onClick(button("btn_leader"), [this] { mailLeader(); });
    // The leader is known once the alliance's record has come.
    button("btn_leader").setButtonEnabled(false);
    onClick(button("btn_property"), [this] { openScreen(AlianceStaAndPropertyRoute{aid_}); });
    onClick(button("btn_members"), [this] {
        pushScreen<AllianceMemberController>(aid_, AllianceMemberController::Type::member_look);
    });
    onClick(button("btn_discuss"), [this] { pushScreen<AllianceReviewController>(aid_); });
    listen(alliances(), [this](const AllianceEvent& event) {
        // The manager's events may concern other alliances, whose news must not redraw this
        // screen.
        if (event.aid == aid_) refreshView();
    });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // loaded_ is tested before leaderID_, which means nothing until the record has come.
        if (event.type == OperateType::CHANGE && loaded_ && event.PlayerID == leaderID_) showLeader();
    });
    // Asked for last, when both listeners stand ready for the answer.
    alliances().ReqAllianceInfoByAID(aid_);
}

void AllianceInfoController::refreshView() {
    const AllianceRecord* alliance = alliances().GetAllianceInfoByAID(aid_);
    // An event may come while no record is held; the screen then stays as it is, and the leader
    // button stays disabled.
    if (!alliance) return;
    loaded_ = true;
    const tutorial::AllianceInfoPB& info = alliance->info;
    allianceLook::showBadge(widget("panel_badge"), info);
    label("lab_name")
        .setText(i18n("alliance_player",
                      {{"alliance", filterEmoji(info.sign())}, {"name", filterEmoji(info.name())}}));
    label("lab_AllianceID").setText(i18n("alliance_ID", {{"ID", std::to_string(aid_)}}));
    label("lab_info_2").setText(numberText(static_cast<double>(info.power())));
    label("lab_info_3").setText(fmt::format("{}/{}", info.headcount(), AllianceLogic::GetMemberLimit()));
    // Set before showLeader(), which looks the name up by it.
    leaderID_ = info.presidentid();
    button("btn_leader").setButtonEnabled(true);
    showLeader();
    label("lab_intro").setText(info.introduction());
    label("lab_tip").setVisible(info.introduction().empty());
    // Without a language line the label keeps the text it had.
    if (const std::optional<std::string> language = allianceLook::languageLine(info))
        label("lab_yuyan").setText(*language);
    updateBtnState(info);
}

void AllianceInfoController::showLeader() {
    // A leader who is not in the cache leaves the label unchanged until a CHANGE event for that
    // player calls this again.
    if (const auto* leader = sharedMgr<OtherMgr>().GetPlayerData(leaderID_))
        label("lab_info_1").setText(leader->playername());
}

void AllianceInfoController::updateBtnState(const tutorial::AllianceInfoPB& info) {
    UIPushButton& apply = button("btn_apply");
    // The button is hidden from a player who is in an alliance, though its label and state are
    // still set below.
    apply.setVisible(!AllianceLogic::CheckCurrPlayerInAlliance());
    // An application already sent is tested first, so a full alliance the player has applied to
    // reads already_apply and not already_full.
    if (AllianceLogic::CheckAllianceIsInApplyList(aid_)) {
        apply.setButtonLabelString(i18n("already_apply"));
        apply.setButtonEnabled(false);
    } else if (isFull(info)) {
        apply.setButtonLabelString(i18n("already_full"));
        apply.setButtonEnabled(false);
    } else {
        // Only the wording differs: with isautojoin at 0 the button offers to apply, otherwise to
        // join, and either press calls ApplyAlliance().
        apply.setButtonLabelString(i18n(info.isautojoin() == 0 ? "btn_title_apply" : "alliance_join"));
        apply.setButtonEnabled(true);
    }
}

void AllianceInfoController::mailLeader() {
    // Keeps a letter from being addressed before refreshView() has set leaderID_.
    if (loaded_) openScreen(MailSendRoute{.receivers = {leaderID_}});
}

}  // namespace lantern
