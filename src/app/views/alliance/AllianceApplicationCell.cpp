/*
 * Shows one player in an alliance or block list and turns the buttons into requests to the manager
 * that the list's type calls for. resetData stores the type and player, then redraws both the
 * buttons and the record, so one cell can be given new data again and again. The listener set in
 * the constructor redraws the player when a changed record arrives. The handlers and the listener
 * read data_ at the time they run and so follow the latest data.
 */
#include "app/views/alliance/AllianceApplicationCell.h"

#include <fmt/core.h>

#include "app/config/general/PlayerLT.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "base/Numbers.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

using result = AllianceBaseMgr::result;

// The accept flag matters only for an application; the other types have one request each. Types
// without a case of their own, CommentBlock among them, go to the comment block list, and the
// fixed result there tells send to keep waiting.
result ask(int type, int pid, bool accept) {
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    switch (type) {
        case AllianceApplicationCell::Invite: return alliances.InvitePlayer(pid);
        case AllianceApplicationCell::Application:
            return accept ? alliances.AgreeApply(pid) : alliances.RejectApply(pid);
        case AllianceApplicationCell::Invited: return alliances.CancelInvitePlayer(pid);
        case AllianceApplicationCell::AllianceBlock: return alliances.RemoveFromBlackList(pid);
        default:
            sharedMgr<CommentMgr>().RemoveBlockList(pid);
            return result::PlayerOperationNeedServerResponse;
    }
}

std::string_view checkCaption(int type) {
    return type == AllianceApplicationCell::Invite ? "btn_title_invite" : "btn_title_revoke";
}

}  // namespace

AllianceApplicationCell::AllianceApplicationCell() : LayoutView("guan_li_yao_qin_pinbi.json") {
    for (const std::string_view name : {"btn_check", "btn_refuse", "btn_agree"})
        button(name).setSwallowsTouches(false);
    onClick(button("btn_check"), [this] { send(button("btn_check"), true); });
    onClick(button("btn_agree"), [this] { send(button("btn_agree"), true); });
    onClick(button("btn_refuse"), [this] { send(button("btn_refuse"), false); });
    // A cell is told of changes to other players too, so it compares the ID with the one it holds
    // now.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == data_.pid) showPlayer();
    });
}

void AllianceApplicationCell::resetData(const Data& data) {
    // The data goes in first because both calls below read it.
    data_ = data;
    showButtons();
    showPlayer();
}

void AllianceApplicationCell::showButtons() {
    // An application shows refuse and agree; the other lists show the single check button with its
    // own caption.
    const bool twoAnswers = data_.type == Application;
    for (const std::string_view name : {"refuse", "agree"}) {
        button(fmt::format("btn_{}", name)).setVisible(twoAnswers);
        label(fmt::format("lab_{}", name)).setVisible(twoAnswers);
    }
    button("btn_check").setVisible(!twoAnswers);
    label("lab_check").setVisible(!twoAnswers);
    label("lab_check").setText(i18n(checkCaption(data_.type)));
    label("lab_inviting").setVisible(data_.type == Invited);
    label("lab_inviting").setText(i18n("alliance_inviting"));
}

/// Until the record has come the row keeps what it showed.
void AllianceApplicationCell::showPlayer() {
    const auto* player = sharedMgr<OtherMgr>().GetPlayerData(data_.pid);
    if (!player) return;
    // The sprite is made on the first record and used again after that, so later data does not
    // stack pictures in the panel.
    if (!avatar_) avatar_ = &widget("panel_avatar").add<Sprite>();
    avatar_->setImage(lookup<PlayerLT>().GetIcon(player->icon()));
    const Size room = widget("panel_avatar").size();
    // In a panel of 100 by 100 the picture is 90 by 90, placed at 50, 50.
    avatar_->setSize({room.width * 0.9, room.height * 0.9});
    avatar_->setPosition({room.width / 2, room.height / 2});
    label("lab_name").setText(player->playername());
    label("lab_points").setText(numberText(static_cast<double>(player->power())));
    label("lab_killed_num").setText(i18n("killed_num", {{"num", player->kills()}}));
}

void AllianceApplicationCell::send(const Node& pressed, bool accept) {
    // Zero is the ID of a cell that has not been given a player, so there is nobody to ask about.
    if (data_.pid == 0) return;
    // The wait starts before the request. Any result other than the one that announces a server
    // reply means that none will come to end the wait, so it is ended here.
    WaitingView::startWaiting(pressed);
    if (ask(data_.type, data_.pid, accept) != result::PlayerOperationNeedServerResponse)
        WaitingView::stopWaiting();
}

}  // namespace lantern
