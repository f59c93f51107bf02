/*
 * Loads comment boards page by page and keeps them by their owner's player id, beside the block
 * list and the count of new comments. A load notes its start and size in a Page and sends one
 * request; a full page is stored and the next one asked for, until a page of another size ends the
 * load with the refresh event. The own board and other players' boards use separate requests but
 * the same storing. Posting, deleting and new-comment notices fetch a board again instead of
 * editing it.
 */
#include "app/models/comment/CommentMgr.h"

#include <algorithm>
#include <utility>

#include "app/command/comment/CommentCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "base/Runtime.h"
#include "protocol/globalcmd/Comments.h"

namespace lantern {
namespace {

int ownID() {
    return sharedMgr<PlayerMgr>().GetPlayerid();
}

/// False, after telling the player why, for a refusal.
bool isGranted(const CommentMgr::Reply& reply) {
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
    return reply.err() == Err_None;
}

// Works on copies, as the page is const, and adds them behind what the board holds, so pages must
// be appended in order.
void append(CommentMgr::Board& board, const CommentMgr::Board& page) {
    for (int index = 0; index < page.size(); ++index) {
        tutorial::BoardMessagePB comment = page.at(index);
        comment.set_content(filterEmoji(comment.content()));
        comment.set_playername(filterEmoji(comment.playername()));
        board.add(comment);
    }
}

}  // namespace

CommentMgr::CommentMgr() {
    // Boards are kept as they come, not copied, wherever their texts need no filter.
    onLongReply<Board>(STC_LOAD_COMMENTS_BACK, [this](Board&& reply) { onOwnPage(std::move(reply)); });
    onLongReply<Board>(STC_REQUEST_OTHER_COMMENTS_BACK,
                       [this](Board&& reply) { onOtherPage(std::move(reply)); });
    onReply(STC_COMMENT_BACK, &CommentMgr::onPosted);
    onReply(STC_DEL_COMMENT_BACK, &CommentMgr::onDeleted);
    onReply(STC_NOTIFY_NEW_COMMENT, &CommentMgr::onNewComment);
    onReply(STC_REQUEST_COMMENTS_BLACKLIST_BACK, &CommentMgr::onBlackList);
    onReply(STC_ADD_COMMENTS_BLACKLIST_BACK, &CommentMgr::onBlocked);
    onReply(STC_REMOVE_COMMENTS_BLACKLIST_BACK, &CommentMgr::onUnblocked);
    CommentCmd::registerallpbfiles();
}

void CommentMgr::Refresh() {
    boards_.clear();
    otherPages_.clear();
    // What was asked before the new start is never answered.
    ownPage_.forget();
    newComments_ = 0;
    blackList_.clear();
    removalID_ = 0;
    postedTo_ = 0;
}

// Asking for the own board counts as reading it: the count drops to 0 and the event goes out, even
// if it was 0 before. Use boardOf to look without that effect. Null until a first page is stored.
const CommentMgr::Board* CommentMgr::GetComments(std::optional<int> playerID) {
    const int ownerID = playerID.value_or(ownID());
    if (ownerID == ownID()) {
        newComments_ = 0;
        gViewEvent().dispatch(ViewEventEnum::event_new_comment{});
    }
    return boardOf(ownerID);
}

const CommentMgr::Board* CommentMgr::boardOf(int ownerID) const {
    const auto found = boards_.find(ownerID);
    return found == boards_.end() ? nullptr : &found->second;
}

void CommentMgr::Page::startLoad(int from, int count) {
    const double now = runtime().clock.now();
    // Without this, a reply that got lost would still count as pending, and the new load's own
    // reply would be dropped in its place.
    if (now - askedAt > lostAfter) forget();
    stale += pending;
    start = from;
    size = count;
    ++pending;
    askedAt = now;
}

// Goes on with the same load, so stale is left alone. Renewing askedAt keeps a long board from
// being taken for lost while its pages still arrive.
void CommentMgr::Page::nextPage(int from) {
    start = from;
    ++pending;
    askedAt = runtime().clock.now();
}

// False tells the caller to drop the page. The floor of 0 covers a reply that comes after forget,
// which would otherwise make the count negative.
bool CommentMgr::Page::answer() {
    pending = std::max(0, pending - 1);
    if (stale == 0) return true;
    --stale;
    return false;
}

void CommentMgr::Page::forget() {
    pending = 0;
    stale = 0;
}

// Start and size are noted before sending, because storePage judges the reply by them.
void CommentMgr::LoadComments(int start, int size) {
    ownPage_.startLoad(start, size);
    CommentCmd::sendLoadSelfComments(start, size);
}

void CommentMgr::RequestOtherComments(int playerID, int start, int size) {
    otherPages_[playerID].startLoad(start, size);
    CommentCmd::sendRequestOtherComments(playerID, start, size);
}

// The player is remembered for onPosted, whose refusal event names the board from here.
void CommentMgr::Comment(int playerID, const std::string& content) {
    postedTo_ = playerID;
    CommentCmd::sendComment(playerID, content);
}

void CommentMgr::DelComment(int messageID) {
    CommentCmd::sendDelComment(messageID);
}

void CommentMgr::ReqBlackList() {
    CommentCmd::sendGetBlackList();
}

void CommentMgr::AddBlackList(int playerID) {
    CommentCmd::sendAddBlockList(playerID);
}

// Remembered because the event in onUnblocked takes the player from here, not from the reply.
void CommentMgr::RemoveBlockList(int playerID) {
    removalID_ = playerID;
    CommentCmd::sendRemoveBlockList(playerID);
}

// The stale check comes first, so a refusal of a dropped load shows no tip. A refusal ends the
// load without a refresh event, and pages stored so far stay.
void CommentMgr::onOwnPage(Board&& reply) {
    if (!ownPage_.answer() || !isGranted(reply.head())) return;
    if (const std::optional<Page> next = storePage(ownID(), ownPage_, std::move(reply))) {
        ownPage_.nextPage(next->start);
        CommentCmd::sendLoadSelfComments(next->start, next->size);
    }
}

void CommentMgr::onOtherPage(Board&& reply) {
    // Read before the reply is moved into storePage.
    const int ownerID = reply.head().playerid();
    Page& paging = otherPages_[ownerID];
    if (!paging.answer() || !isGranted(reply.head())) return;
    if (const std::optional<Page> next = storePage(ownerID, paging, std::move(reply))) {
        paging.nextPage(next->start);
        CommentCmd::sendRequestOtherComments(ownerID, next->start, next->size);
    }
}

std::optional<CommentMgr::Page> CommentMgr::storePage(int ownerID, Page page, Board&& reply) {
    // Measured now, since the reply may be moved away below.
    const bool isFull = reply.size() == page.size;
    const auto stored = boards_.find(ownerID);
    // A later page whose board is gone also counts as first; otherwise the append would go through
    // the end iterator.
    const bool isFirst = page.start == DEFAULT_START || stored == boards_.end();
    // The first page starts the board afresh, and is kept as it came where the filter would change nothing.
    if (isFirst && !filtersEmoji())
        boards_.insert_or_assign(ownerID, std::move(reply));
    else
        append(isFirst ? boards_.insert_or_assign(ownerID, Board{}).first->second : stored->second, reply);

    // With 20 a page, a board of 40 takes three requests, from 0, 20 and 40: only the empty third
    // page shows that it has ended.
    if (isFull) return Page{page.start + page.size, page.size};
    gViewEvent().dispatch(ViewEventEnum::event_refresh_comment_list{ownerID});
    return std::nullopt;
}

// A granted comment is not added here; the board is loaded again, for the player named in the
// reply.
void CommentMgr::onPosted(const Reply& reply) {
    if (isGranted(reply))
        RequestOtherComments(reply.playerid());
    else
        gViewEvent().dispatch(ViewEventEnum::event_comment_refused{postedTo_});
}

void CommentMgr::onDeleted(const Reply& reply) {
    if (isGranted(reply)) LoadComments();
}

// The count and its event do not wait for the board, which announces itself once loaded.
void CommentMgr::onNewComment(const NoBody&) {
    ++newComments_;
    gViewEvent().dispatch(ViewEventEnum::event_new_comment{});
    LoadComments();
}

void CommentMgr::onBlackList(const Reply& reply) {
    // The player did not ask for it, so a refusal gets no tip.
    if (reply.err() == Err_None) SetBlackList(reply.blacklist());
}

void CommentMgr::onBlocked(const Reply& reply) {
    if (isGranted(reply)) SetBlackList(reply.blacklist());
}

// The list is replaced before the event, so listeners see the new one. The blocker stops after a
// refusal too.
void CommentMgr::onUnblocked(const Reply& reply) {
    if (isGranted(reply)) {
        SetBlackList(reply.blacklist());
        gViewEvent().dispatch(ViewEventEnum::event_blacklist_remove{removalID_});
    }
    presenter().stopWaiting();
}

// Replaces the whole list, so ids that are missing from the reply are no longer blocked; 3, 5, 3
// becomes 3 and 5.
void CommentMgr::SetBlackList(const google::protobuf::RepeatedField<int>& playerIDs) {
    blackList_ = std::set(playerIDs.begin(), playerIDs.end());
}

}  // namespace lantern
