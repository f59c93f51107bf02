/*
 * Fills two kinds of row from the shared managers: a comment on a player's board and an entry of
 * the block list. The rows keep little besides indexes or ids and look the rest up when their data
 * is set. A writer or player whose record is absent still gets a row, with plainer contents.
 */
#include "app/views/comment/PlayerReviewCell.h"

#include "app/config/general/PlayerLT.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/view/input.h"
#include "base/Numbers.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

PlayerReviewCell::PlayerReviewCell()
    : LayoutView("pin_run_huandong.json"), nameBesideBadge_(label("lab_name").position()) {}

void PlayerReviewCell::setData(const Data& data) {
    const CommentMgr::Board* board = sharedMgr<CommentMgr>().boardOf(data.ownerID);
    // An owner without a board, or an index at or past its end, gives an empty message, which
    // blanks the name and the text.
    const bool isOnBoard = board && data.index < board->size();
    const tutorial::BoardMessagePB comment = isOnBoard ? board->at(data.index) : tutorial::BoardMessagePB();
    label("lab_name").setText(comment.playername());
    label("lab_content").setText(comment.content());
    const auto* writer = sharedMgr<OtherMgr>().GetPlayerData(comment.playerid());
    const bool vip = writer && writer->vipbuff() == 1;
    image("img_vip").setVisible(vip);
    if (vip) image("img_vip").setImage("vip_lv" + std::to_string(writer->viplv()) + ".png");
    placeName(vip);
}

/// Without the badge, the name starts where the text does, on the same side.
void PlayerReviewCell::placeName(bool badged) {
    Label& name = label("lab_name");
    // An earlier call may have moved the name, and the boxes below are measured from where it
    // stands, so it goes back first.
    name.setPosition(nameBesideBadge_);
    if (badged) return;
    const bool fromLeft = image("img_vip").position().x < nameBesideBadge_.x;
    const Rect text = label("lab_content").screenBox();
    const Rect box = name.screenBox();
    // With the badge on the left, a text starting at 20 and a name at 60, the name moves by -40.
    // With the badge on the right, the right edges are matched instead. The name's text must be
    // set beforehand, as its box is measured.
    name.setX(nameBesideBadge_.x + (fromLeft ? text.x - box.x : text.right() - box.right()));
}

BlackListRow::BlackListRow() : LayoutView("black_list_row.json") {
    // The handler reads the id when tapped, so `setData` can give the row another player without
    // binding the button again.
    onClick(button("btn_revoke"), [this] {
        WaitingView::startWaiting(button("btn_revoke"));
        sharedMgr<CommentMgr>().RemoveBlockList(playerID_);
    });
}

void BlackListRow::setData(int playerID) {
    playerID_ = playerID;
    const auto* record = sharedMgr<OtherMgr>().GetPlayerData(playerID);
    label("lab_name").setText(record ? record->playername() : std::to_string(playerID));
    label("lab_power").setText(record ? numberText(static_cast<double>(record->power())) : "");
    label("lab_kill").setText(record ? numberText(static_cast<double>(record->kills())) : "");
    image("img_icon").setImage(lookup<PlayerLT>().GetIcon(record ? record->icon() : 0));
}

}  // namespace lantern
