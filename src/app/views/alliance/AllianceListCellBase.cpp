/*
 * Fills a reusable alliance row in two steps. setData stores the id, hides the row and asks for
 * the record; the manager's event for that id then runs fill, which reads the cached record, draws
 * it and shows the row. The president's name has its own path through showLeader, since that
 * record may come later. The derived rows differ in their buttons, set once in the constructor or
 * on each fill through showButtons.
 */
#include "app/views/alliance/AllianceListCellBase.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/alliance/allianceLook.h"
#include "base/Numbers.h"

namespace lantern {

namespace {

AllianceBaseMgr& alliances() {
    return sharedMgr<AllianceBaseMgr>();
}

}  // namespace

AllianceListCellBase::AllianceListCellBase() : LayoutView("lian_meng_huandong_1.json") {
    label("lab_state").setText(i18n("applying") + "...");
    addWidgetTouchEventListener(widget("panel_icon"), [this] { openScreen(AllianceInfoRoute{aid_}); });
    listen(alliances(), [this](const AllianceEvent& event) {
        // The id is compared when the event comes, so a late answer for an alliance that the row
        // showed before is ignored.
        if (event.aid == aid_) fill();
    });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // leaderID_ is 0 until a record is drawn, and the last test keeps an event with player id
        // 0 from matching then.
        if (event.type == OperateType::CHANGE && event.PlayerID == leaderID_ && leaderID_ != 0) showLeader();
    });
}

// The id is stored and the row hidden before the request, so that an event raised during the call
// would match and its fill would not be undone.
void AllianceListCellBase::setData(int aid) {
    aid_ = aid;
    leaderID_ = 0;
    setVisible(false);
    alliances().ReqAllianceInfoByAID(aid);
}

void AllianceListCellBase::fill() {
    const AllianceRecord* alliance = alliances().cachedAlliance(aid_);
    if (!alliance) return;
    const tutorial::AllianceInfoPB& info = alliance->info;
    label("lab_alliance_name").setText(fmt::format("({}){}", info.sign(), info.name()));
    label("lab_member_count")
        .setText(fmt::format("{}/{}", info.headcount(), AllianceLogic::GetMemberLimit()));
    label("lab_power").setText(numberText(static_cast<double>(info.power())));
    label("lab_kills").setText(i18n("killed_num", {{"num", info.kills()}}));
    label("lab_gift_level")
        .setText(i18n("text_moreinfo_key_value", {{"key", i18n("gift_level")}, {"value", info.giftlevel()}}));
    if (const std::optional<std::string> language = allianceLook::languageLine(info))
        label("lab_yuyan").setText(*language);
    allianceLook::showBadge(widget("panel_icon"), info);
    leaderID_ = info.presidentid();
    // Cleared first, or a reused row would show the former president until the new name arrives.
    label("lab_leader_name").setText("");
    showLeader();
    showButtons(info);
    setVisible(true);
}

void AllianceListCellBase::showLeader() {
    if (const auto* leader = sharedMgr<OtherMgr>().GetPlayerData(leaderID_))
        label("lab_leader_name").setText(leader->playername());
}

PlayerApplyListCell::PlayerApplyListCell() {
    button("btn_join").setVisible(false);
    label("lab_state").setVisible(true);
    button("btn_cancel").setVisible(true);
    // The id is read at the press, so the button acts on the alliance that the row shows now.
    onClick(button("btn_cancel"), [this] { alliances().CancelApplyAlliance(allianceID()); });
}

PlayerInvitedListCell::PlayerInvitedListCell() {
    button("btn_join").setVisible(false);
    widget("panel_invite_buttons").setVisible(true);
    onClick(button("btn_agree"), [this] { alliances().AgreeInvite(allianceID()); });
    onClick(button("btn_reject"), [this] { alliances().RejectInvite(allianceID()); });
}

AllianceListCell::AllianceListCell() {
    onClick(button("btn_join"), [this] { alliances().ApplyAlliance(allianceID()); });
}

// With isautojoin at 0 the button reads as an application, and is off while the player's
// application is already in the list. Any other value reads as joining. The press sends
// ApplyAlliance either way.
void AllianceListCell::showButtons(const tutorial::AllianceInfoPB& info) {
    UIPushButton& join = button("btn_join");
    const bool byApplication = info.isautojoin() == 0;
    join.setButtonLabelString(i18n(byApplication ? "apply" : "alliance_join"));
    if (byApplication) join.setButtonEnabled(!AllianceLogic::CheckAllianceIsInApplyList(allianceID()));
}

}  // namespace lantern
