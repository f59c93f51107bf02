/*
 * Keeps one chosen server on show and enters it. The choice comes from the player's pick or the
 * manager's default, and is worked out again when a server list arrives. The button and the
 * automatic entry both go through checkVersion, which needs an open id, and from there to
 * enterServer, which either refuses or starts the game.
 */
#include "app/views/login/EnterGameView.h"

#include <algorithm>

#include "app/logic/ErrHandle.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/GameTop.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/login/LoginAnimation.h"
#include "app/views/login/SelectServerWindow.h"
#include "app/views/login/mainSceneEntry.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr double AutomaticEntryDelay = 0.1;

}  // namespace

void EnterGameView::setUp() {
    image("img_game_icon").setImage(gameLogo());
    onClick(button("btn_server_recommend"), [] { openWindow<SelectServerWindow>(); });
    onClick(button("btn_enter_game"), [this] { checkVersion(); });
    refreshView();

    listen(gViewEvent(), [this](const ViewEventEnum::event_select_server& event) {
        // Only the id is remembered as the pick, so that refreshView can fetch the record afresh,
        // with its present address and status, from a newer list.
        picked_ = event.server.ID;
        choose(event.server);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_request_serverlist_success&) { refreshView(); });
    if (global().gameStatus == gameStatusEnum::Reconnect || entersAsGuest())
        automaticEntry_ = after(AutomaticEntryDelay, [this] { checkVersion(); });
    sharedMgr<DataAnalysisMgr>().LoginPage();
}

void EnterGameView::refreshView() {
    const ServerMgr& servers = sharedMgr<ServerMgr>();
    const std::optional<ServerInfo> picked = stillListed(picked_);
    choose(picked ? picked : servers.GetDefaultServer());
}

std::optional<ServerInfo> EnterGameView::stillListed(std::optional<int> serverID) {
    const auto& listed = sharedMgr<ServerMgr>().GetServerList();
    // An empty id equals no server's id, so having no pick ends in the same empty result as a pick
    // that has left the list.
    const auto found =
        std::ranges::find(listed, serverID, [](const ServerInfo& server) { return server.ID; });
    if (found == listed.end()) return std::nullopt;
    return *found;
}

void EnterGameView::choose(std::optional<ServerInfo> server) {
    chosen_ = std::move(server);
    label("lab_server_name").setText(chosen_ ? chosen_->Name : "");
    // The mark beside the name tells the state of the server named, not of the one recommended.
    const std::string mark = chosen_ ? ServerMgr::GetServerStatusImage(chosen_->Status) : "";
    Sprite& state = image("img_server_state");
    state.setVisible(!mark.empty());
    // Without a server the mark is empty, and the sprite is hidden rather than given an empty file
    // name.
    if (!mark.empty()) state.setImage(mark);
}

void EnterGameView::checkVersion() {
    // enterServer dereferences the open id, so without one this only starts the native login and
    // goes no further.
    if (!global().openid) {
        device().native.Login();
        return;
    }
    // A tap may come before the delay is over; the waiting entry would then replace the check that
    // the tap began.
    automaticEntry_.cancel();
    // A guest has seen only the launch screen so far; the loading screen needs a backdrop.
    if (!isShown()) currentScene().add<LoginAnimation>();
    versionCheck_.emplace([this] { enterServer(); }, true);
}

void EnterGameView::enterServer() {
    // This test must come first, since the next one reads the chosen server.
    if (!chosen_) return refuse(i18n("tip_not_select_server"));
    if (chosen_->Status == svStatus::maintain) return refuse(i18n("tip_server_repair"));

    GameTop& gametop = gModuleMgr().gametop();
    // The address and the account have to be in place before StartGame.
    gametop.SetServerPort(chosen_->IP, chosen_->Port);
    gametop.SetUserAccount(*global().openid, "");
    gametop.StartGame();
    sharedMgr<ServerMgr>().SetCurrentServerID(chosen_->ID);
    sharedMgr<DataAnalysisMgr>().AfterLogin();
    setVisible(false);
}

void EnterGameView::refuse(std::string reason) {
    // A guest must now choose after all, and so gets to see the login.
    parent()->setVisible(true);
    presenter().stopLoading();
    ErrHandle::PopupTip({.content = std::move(reason)});
}

}  // namespace lantern
