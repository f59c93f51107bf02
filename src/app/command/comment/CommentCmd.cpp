/*
 * Turns each comment-board or black-list action into one command code and, where the action has
 * arguments, one AllianceMessageBoardPB with just the fields it needs. The two paged loads share
 * one helper for begin and size. No state is kept between calls.
 */
#include "app/command/comment/CommentCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Comments.h"

namespace lantern::CommentCmd {
namespace {

using Request = tutorial::AllianceMessageBoardPB;

Request page(int begin, int size) {
    Request request;
    request.set_begin(begin);
    request.set_size(size);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Comment");
}

void sendLoadSelfComments(int begin, int size) {
    send(CTS_LOAD_COMMENTS, page(begin, size));
}

void sendRequestOtherComments(int playerID, int begin, int size) {
    Request request = page(begin, size);
    request.set_playerid(playerID);
    send(CTS_REQUEST_OTHER_COMMENTS, request);
}

void sendComment(int playerID, const std::string& content) {
    Request request;
    request.set_playerid(playerID);
    request.set_content(content);
    send(CTS_COMMENT, request);
}

void sendDelComment(int messageID) {
    Request request;
    // The message to delete travels as a list entry that holds nothing but its id, so one call
    // deletes one message.
    request.add_messagelist()->set_messageid(messageID);
    send(CTS_DEL_COMMENT, request);
}

void sendGetBlackList() {
    send(CTS_REQUEST_COMMENTS_BLACKLIST);
}

// Here the player goes in the single playerid field; the removal below puts the id in the repeated
// blacklist field instead.
void sendAddBlockList(int playerID) {
    Request request;
    request.set_playerid(playerID);
    send(CTS_ADD_COMMENTS_BLACKLIST, request);
}

void sendRemoveBlockList(int playerID) {
    Request request;
    request.add_blacklist(playerID);
    send(CTS_REMOVE_COMMENTS_BLACKLIST, request);
}

}  // namespace lantern::CommentCmd
