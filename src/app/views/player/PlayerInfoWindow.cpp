/*
 * Shows the actions for another player, or for an alliance when the route carries alliancedata.
 * The constructor first settles which buttons remain and how tall the window is, then connects the
 * taps and events, and last asks for the invite list. Later events only adjust buttons or complete
 * a profile request. Most actions close the window once they have been started; applying to an
 * alliance leaves it open so that its button can show the new state.
 */
#include "app/views/player/PlayerInfoWindow.h"

#include "app/config/alliance/AllianceRules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/main/MainEvents.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

constexpr const char* allButtons[] = {"btn_info",   "btn_invite", "btn_mail",
                                      "btn_shield", "btn_goto",   "btn_apply"};

}  // namespace

PlayerInfoWindow::PlayerInfoWindow(PlayerInfoWindowRoute route)
    : WindowBase({.title = route.oplayeName, .layout = "player_info.json"}), route_(std::move(route)) {
    OtherMgr& others = sharedMgr<OtherMgr>();
    const auto* record = route_.fromRanking ? others.GetPlayerDataEx(route_.oplayerID)
                                            : others.GetPlayerData(route_.oplayerID);
    // Zero covers both a player without an alliance and one whose record is not known. It is read
    // once, here, and showInvite relies on it later.
    playerAlliance_ = record ? record->aid() : 0;

    // Stays disabled until showInvite has run all its checks; nothing else enables it.
    button("btn_invite").setButtonEnabled(false);
    button("btn_goto").setVisible(route_.point.has_value());
    const bool ofAlliance = route_.alliancedata.has_value();
    for (const char* name : {"btn_invite", "btn_mail", "btn_shield", "btn_goto"})
        if (ofAlliance) button(name).setVisible(false);
    button("btn_apply").setVisible(ofAlliance);
    // The distance must be taken before btn_info moves, or it would be zero. With btn_info at 180
    // and btn_goto at 60, rowsAbove is 120 and a view 400 high shrinks to 280.
    if (ofAlliance) {
        // Only the last row is left, and the window keeps its foot.
        const double rowsAbove = button("btn_info").position().y - button("btn_goto").position().y;
        button("btn_info").setPosition(button("btn_goto").position());
        shrinkViewTo(getViewSize().height - rowsAbove);
        showApply();
    } else if (!route_.point) {
        // Without the go-to button its row goes: the two above move down into it.
        const double row = button("btn_mail").position().y - button("btn_goto").position().y;
        for (const char* name : {"btn_info", "btn_invite", "btn_mail", "btn_shield"})
            button(name).setY(button(name).position().y - row);
        shrinkViewTo(getViewSize().height - row);
    }
    if (route_.oplayerID != 0 && sharedMgr<CommentMgr>().CheckInBlackList(route_.oplayerID))
        button("btn_shield").setButtonEnabled(false);
    // Comes after the other set-up so that it overrides it. showInvite and showApply repeat the
    // kingdom check, or a later event could enable a button again.
    if (isOtherKingdom())
        for (const char* name : allButtons)
            button(name).setButtonEnabled(false);

    onClick(button("btn_info"), [this] { openInfo(); });
    onClick(button("btn_invite"), [this] {
        sharedMgr<AllianceBaseMgr>().InviteSomeOne(route_.oplayerID);
        close();
    });
    onClick(button("btn_mail"), [this] {
        openScreen(MailSendRoute{.receivers = {route_.oplayerID}});
        close();
    });
    onClick(button("btn_shield"), [this] { block(); });
    onClick(button("btn_goto"), [this] { goTo(); });
    onClick(button("btn_apply"),
            [this] { sharedMgr<AllianceBaseMgr>().ApplyAlliance(route_.alliancedata->aid); });

    // Only news of the alliance on display matters; events about others are ignored.
    listen(sharedMgr<AllianceBaseMgr>(), [this](const AllianceEvent& event) {
        if (route_.alliancedata && event.aid == route_.alliancedata->aid) showApply();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_invitelist&) { showInvite(); });
    // The answer to the info button's own request turns the window into the profile; others do not.
    listen(gViewEvent(), [this](const ViewEventEnum::event_search_playerinfo_success& found) {
        if (askedForProfile_ && found.playerID == route_.oplayerID) openProfileIfKnown();
    });
    // Sent after the listeners are in place, so that an answer given at once is not missed.
    sharedMgr<AllianceBaseMgr>().ReqPlayerInviteList();
}

// The kingdom is compared by server name, and only for a route from the ranking that names one.
// Any other route counts as the player's own kingdom.
bool PlayerInfoWindow::isOtherKingdom() const {
    if (!route_.fromRanking || !route_.kingdom) return false;
    const ServerMgr& servers = sharedMgr<ServerMgr>();
    return servers.GetServerInfoByID(servers.GetCurrentServerID()).Name != *route_.kingdom;
}

// Every condition must hold: a player view in the own kingdom, an alliance of one's own, none
// known for the other, the authority to invite, loaded alliance data, and a target who is not
// already in the member list. A failed check leaves the button as it is.
void PlayerInfoWindow::showInvite() {
    if (route_.alliancedata || isOtherKingdom()) return;
    const auto* own = sharedMgr<OtherMgr>().GetPlayerDataEx(sharedMgr<PlayerMgr>().GetPlayerid());
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    if (!own || own->aid() == 0 || playerAlliance_ != 0) return;
    if (!alliances.CheckPositionAuthority(AllianceLogic::Operation::Invite) ||
        !alliances.GetAllianceInfoByAID())
        return;
    if (const AllianceMembers* members = AllianceLogic::GetAllianceMemberList())
        for (const AllianceMember& member : *members)
            if (member->pid() == route_.oplayerID) return;
    button("btn_invite").setButtonEnabled(true);
}

// Needs route_.alliancedata, which both callers check first. The first obstacle found decides the
// text of the disabled button, so a full alliance that was already applied to reads as applied.
void PlayerInfoWindow::showApply() {
    UIPushButton& apply = button("btn_apply");
    const auto& alliance = *route_.alliancedata;
    const auto show = [&apply](bool enabled, const char* text) {
        apply.setButtonEnabled(enabled);
        apply.setButtonLabelString(i18n(text));
    };
    if (isOtherKingdom()) {
        button("btn_info").setButtonEnabled(false);
        return show(false, "alliance_join");
    }
    button("btn_info").setButtonEnabled(true);
    if (AllianceLogic::CheckCurrPlayerInAlliance()) return show(false, "alliance_join");
    if (AllianceLogic::CheckAllianceIsInApplyList(alliance.aid)) return show(false, "already_apply");
    // With a limit of 50, a head count of 50 is full and 49 still leaves a place.
    if (AllianceLogic::GetMemberLimit() <= alliance.headCount) return show(false, "already_full");
    // Zero in isAutoJoin means the button offers an application; any other value offers joining
    // directly.
    show(true, alliance.isAutoJoin == 0 ? "btn_title_apply" : "alliance_join");
}

void PlayerInfoWindow::openInfo() {
    if (route_.alliancedata) {
        openScreen(AllianceInfoRoute{route_.alliancedata->aid});
        return close();
    }
    // A profile already held opens without a request. Otherwise the window stays open until the
    // search event brings the player's record.
    if (sharedMgr<OtherMgr>().GetPlayerDataEx(route_.oplayerID)) return openProfileIfKnown();
    // Set before the request, so that an answer arriving within the call is recognised as this
    // window's own.
    askedForProfile_ = true;
    sharedMgr<OtherMgr>().reqPlayerByID(route_.oplayerID);
    if (route_.fromRanking) WaitingView::startWaiting(button("btn_info"));
}

// Does nothing while the record is still missing, so the window then stays open and keeps waiting.
// Closing comes last because the lines before it read route_.
void PlayerInfoWindow::openProfileIfKnown() {
    if (!sharedMgr<OtherMgr>().GetPlayerDataEx(route_.oplayerID)) return;
    openScreen(PlayerInfoRoute{route_.oplayerID});
    sharedMgr<HeroMgr>().ReqOtherHeroList(route_.oplayerID);
    close();
}

// Nothing is blocked until the player confirms. The callback holds its own copy of the ID and only
// a weak reference to this window, so the block still takes effect if the window has gone by then.
void PlayerInfoWindow::block() {
    openWindow<SimpleWindow>({.title = i18n("btn_tittle_notity"),
                              .content = i18n("notity_shield_palyer", {{"name", route_.oplayeName}}),
                              .lBtnTitle = i18n("btn_title_sure"),
                              .lBtnCallback =
                                  [playerID = route_.oplayerID, self = weak(*this)] {
                                      sharedMgr<CommentMgr>().AddBlackList(playerID);
                                      if (const auto window = self.lock()) window->close();
                                  },
                              .rBtnTitle = i18n("btn_title_cancel")});
}

// The point is present whenever this can be tapped, since btn_goto is hidden without one. The
// target combines its coordinates with the current server's ID.
void PlayerInfoWindow::goTo() {
    const auto point = *route_.point;
    gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{
        WorldPoint{sharedMgr<ServerMgr>().GetCurrentServerID(), point.x, point.y}});
    popToMain();
    close();
}

}  // namespace lantern
