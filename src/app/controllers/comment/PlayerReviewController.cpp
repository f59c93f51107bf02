/*
 * Shows two lists that are kept current by events: the comments on one player's board, and the
 * blocked players. The board is asked for in the constructor and drawn when its refresh event
 * comes. A comment being sent is kept in posting_ until the board refreshes, the server refuses it
 * or the wait runs out; the last two go through givePostBack().
 */
#include "app/controllers/comment/PlayerReviewController.h"

#include "app/controllers/general/WaitingView.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

PlayerReviewController::PlayerReviewController(int playerID)
    : UIViewController("common_bk.json"), playerID_(playerID) {
    loadLayout("comment_board.json");
    sharedMgr<CommentMgr>().RequestOtherComments(playerID_);
}

void PlayerReviewController::viewDidLoad() {
    // The owner's record may not be there yet; the title then stays empty until the
    // OtherPlayerEvent listener below fills it in.
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerDataEx(playerID_);
    setTitle(owner ? owner->playername() : "");
    rows_.bind(recycler("list_comments"));

    Node& place = widget<Node>("panel_input");
    input_ = &place.addChild(make<InputFieldLayer>());
    input_->setTitle(i18n("comment_btn_send"));
    input_->setBtnCallBack([this](const std::string& text) { post(text); }, i18n("comment_input_default"));
    if (playerID_ == sharedMgr<PlayerMgr>().GetPlayerid()) input_->button("btn_send").setButtonEnabled(false);

    listen(gViewEvent(), [this](const ViewEventEnum::event_refresh_comment_list& event) {
        if (event.PlayerID != playerID_) return;
        // A refresh of this board counts as the answer to the post. The timer may still run, but
        // givePostBack() then finds posting_ empty and leaves the line alone.
        posting_.reset();
        showBoard();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_comment_refused& event) {
        if (event.PlayerID == playerID_) givePostBack();
    });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        const auto* record = sharedMgr<OtherMgr>().GetPlayerDataEx(event.PlayerID);
        if (event.PlayerID == playerID_ && record) setTitle(record->playername());
        // The rows are refreshed whichever player the event is about, not for the owner alone.
        rows_.update(rows_.records());
    });
}

void PlayerReviewController::showBoard() {
    const CommentMgr::Board* board = sharedMgr<CommentMgr>().GetComments(playerID_);
    if (!board) return;
    // Only a board that has come can be said to be empty.
    sayWhenEmpty(recycler("list_comments"), i18n("comment_empty"));
    std::vector<PlayerReviewCell::Data> rows;
    rows.reserve(static_cast<std::size_t>(board->size()));
    // A row holds the owner's id and the index on the board, not the comment itself.
    for (int index = 0; index < board->size(); ++index)
        rows.push_back({.ownerID = playerID_, .index = index});
    rows_.show(std::move(rows));
}

void PlayerReviewController::post(const std::string& text) {
    posting_ = text;
    // A second post replaces the first in posting_, and cancelling the old timer keeps it from
    // handing back the new text too early.
    postWait_.cancel();
    postWait_ = after(WaitingView::defaultWaitingTime, [this] { givePostBack(); });
    sharedMgr<CommentMgr>().Comment(playerID_, text);
}

/// Into an empty line only: what was typed since stays.
void PlayerReviewController::givePostBack() {
    postWait_.cancel();
    UIInput& line = input_->field("txt_input");
    if (posting_ && line.getText().empty()) line.setText(*posting_);
    posting_.reset();
}

BlackListController::BlackListController() : UIViewController("common_bk.json") {
    loadLayout("black_list.json");
}

void BlackListController::viewDidLoad() {
    setTitle(i18n("alliance_right_2"));
    rows_.bind(recycler("list_black"));
    showList();
    listen(gViewEvent(), [this](const ViewEventEnum::event_blacklist_remove&) { showList(); });
    // A row shows what is cached of its player, and asks for the rest.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent&) { rows_.update(rows_.records()); });
}

void BlackListController::showList() {
    std::vector<int> blocked = sharedMgr<CommentMgr>().getBlackList();
    // Must come before the move in the next statement, after which the list's content can no
    // longer be relied on.
    label("lab_none").setVisible(blocked.empty());
    rows_.update(std::move(blocked));
}

}  // namespace lantern
