/*
 * Serves the board and block list requests, each handler checking its request before it changes
 * saved state. A board lies in its owner's CommentState with the oldest comment first; posting
 * appends at the end and trims the front, while paging reads from the end backwards. Comment ids
 * come from one counter that the whole world shares. The block list is saved beside the board, and
 * every request about it is answered with the full list.
 */
#include <algorithm>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/Pace.h"
#include "sandbox/Sandbox.h"
#include "sandbox/comment/CommentState.pb.h"
#include "sandbox/player/Profile.h"

// Every player's comment board, where others leave short comments, and the list of players whose comments
// and chat lines a player does not want to see. A board keeps its newest comments, and a player comments at
// the pace of the input bar, with a most in an hour.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceMessageBoardPB;

/// In bytes, as the input bar counts them.
constexpr std::size_t LongestComment = 160;
// A request for more is cut to this size, not refused.
constexpr int LargestPage = 50;
/// The comments that a board keeps: the client reads a board whole.
constexpr int KeptComments = 200;
// At most 30 comments within 3600 seconds, with ChatSpacing between two of them.
constexpr Pace CommentPace{.spacing = ChatSpacing, .most = 30, .window = 3600};

// Asked before a Player is built from an id that a request has sent.
bool isKnown(World& world, int playerID) {
    return std::ranges::count(world.playerIDs(), playerID) > 0;
}

/// Newest first: `begin` skips that many of the newest.
AllianceMessageBoardPB pageOf(Player& owner, const AllianceMessageBoardPB& request) {
    // A negative `begin` would index past the end of the board, and a size of 0 would ask for
    // nothing.
    require(request.begin() >= 0 && request.size() > 0, Err_Bad_Request);
    const auto& board = owner.state<CommentState>().board();
    const int size = std::min(request.size(), LargestPage);
    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    reply.set_playerid(owner.id());
    // With 120 comments, begin 100 and size 50, `skipped` runs from 100 to 119 and reads the
    // indices 19 down to 0. The board's size is tested first, so a huge `begin` ends the loop
    // before it is added to the size.
    for (int skipped = request.begin(); skipped < board.size() && skipped < request.begin() + size;
         ++skipped) {
        tutorial::BoardMessagePB& comment = *reply.add_messagelist();
        // A copy, so that the next line changes the reply and the board keeps its moment.
        comment = board[board.size() - 1 - skipped];
        // From a moment to an age: posted at 1000 and read at 1060 gives 60.
        comment.set_interval(owner.now() - comment.interval());
    }
    return reply;
}

// The id in the request is not looked at; the reply names the player.
AllianceMessageBoardPB loadOwn(Player& player, const AllianceMessageBoardPB& request) {
    return pageOf(player, request);
}

AllianceMessageBoardPB loadOther(Player& player, const AllianceMessageBoardPB& request) {
    require(isKnown(player.world(), request.playerid()), Err_Player_Not_Found);
    Player owner(player.world(), request.playerid());
    return pageOf(owner, request);
}

/// Stamped with the poster's name as it is now; `interval` holds the moment until it is read.
AllianceMessageBoardPB post(Player& poster, const AllianceMessageBoardPB& request) {
    World& world = poster.world();
    require(isKnown(world, request.playerid()), Err_Player_Not_Found);
    const std::string& text = request.content();
    require(text.size() <= LongestComment && isSoundMessage(text), Err_Bad_Request);
    // Comes after the other checks because it is handed the saved posting record to change.
    require(keepsPace(*poster.state<CommentPosting>().mutable_posted(), world.now(), CommentPace),
            Err_Too_Often);
    auto& book = world.shared<CommentBook>();
    // Raised before use, so no two comments share an id, even on different boards.
    book.set_last_id(book.last_id() + 1);

    Player owner(world, request.playerid());
    auto& board = *owner.state<CommentState>().mutable_board();
    // Makes room for one more: a board of 200 loses its oldest comment, and one of 205 would lose
    // six, so that 200 remain after the new one is added.
    if (board.size() >= KeptComments) board.DeleteSubrange(0, board.size() - KeptComments + 1);
    tutorial::BoardMessagePB& comment = *board.Add();
    comment.set_messageid(book.last_id());
    comment.set_playerid(poster.id());
    comment.set_playername(profile::name(poster));
    // Saves the text that the word check returns, while the length was measured on the text as
    // sent.
    comment.set_content(poster.lookup<PlayerLT>().CheckLeachKeyWord(text).text);
    comment.set_interval(world.now());
    owner.push(STC_NOTIFY_NEW_COMMENT, NoBody{});

    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    reply.set_playerid(owner.id());
    return reply;
}

/// Only from the own board.
AllianceMessageBoardPB erase(Player& player, const AllianceMessageBoardPB& request) {
    require(request.messagelist_size() == 1, Err_Bad_Request);
    auto& board = *player.state<CommentState>().mutable_board();
    // Looked for on the player's own board alone, so the id of a comment elsewhere is refused as
    // not found.
    const int id = request.messagelist(0).messageid();
    const auto found = std::ranges::find(board, id, &tutorial::BoardMessagePB::messageid);
    require(found != board.end(), Err_Bad_Request);
    board.erase(found);
    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    return reply;
}

// Also builds the replies of block and unblock, after their change.
AllianceMessageBoardPB blackList(Player& player, const NoBody&) {
    AllianceMessageBoardPB reply;
    reply.set_err(Err_None);
    *reply.mutable_blacklist() = player.state<CommentState>().blocked();
    return reply;
}

void requireOther(Player& player, int playerID) {
    require(playerID != player.id(), Err_Bad_Request);
    require(isKnown(player.world(), playerID), Err_Player_Not_Found);
}

AllianceMessageBoardPB block(Player& player, const AllianceMessageBoardPB& request) {
    requireOther(player, request.playerid());
    auto& blocked = *player.state<CommentState>().mutable_blocked();
    // Blocking a player twice leaves one entry and is no error.
    if (std::ranges::count(blocked, request.playerid()) == 0) blocked.Add(request.playerid());
    return blackList(player, {});
}

AllianceMessageBoardPB unblock(Player& player, const AllianceMessageBoardPB& request) {
    require(request.blacklist_size() == 1, Err_Bad_Request);
    // Here the id comes in the list field, unlike in block, which reads `playerid`.
    const int playerID = request.blacklist(0);
    requireOther(player, playerID);
    auto& blocked = *player.state<CommentState>().mutable_blocked();
    // A player who was not blocked is no error; the reply is then the unchanged list.
    if (const auto found = std::ranges::find(blocked, playerID); found != blocked.end()) blocked.erase(found);
    return blackList(player, {});
}

}  // namespace

void addCommentFamily(Sandbox& sandbox) {
    sandbox.on(CTS_LOAD_COMMENTS, STC_LOAD_COMMENTS_BACK, loadOwn);
    sandbox.on(CTS_REQUEST_OTHER_COMMENTS, STC_REQUEST_OTHER_COMMENTS_BACK, loadOther);
    sandbox.on(CTS_COMMENT, STC_COMMENT_BACK, post);
    sandbox.on(CTS_DEL_COMMENT, STC_DEL_COMMENT_BACK, erase);
    sandbox.on(CTS_REQUEST_COMMENTS_BLACKLIST, STC_REQUEST_COMMENTS_BLACKLIST_BACK, blackList);
    sandbox.on(CTS_ADD_COMMENTS_BLACKLIST, STC_ADD_COMMENTS_BLACKLIST_BACK, block);
    sandbox.on(CTS_REMOVE_COMMENTS_BLACKLIST, STC_REMOVE_COMMENTS_BLACKLIST_BACK, unblock);
}

}  // namespace lantern::sandbox
