#pragma once

#include <string>

/// Builds the requests of the comment boards and the black list.
namespace lantern::CommentCmd {

void registerallpbfiles();

void sendLoadSelfComments(int begin, int size);
void sendRequestOtherComments(int playerID, int begin, int size);
void sendComment(int playerID, const std::string& content);
void sendDelComment(int messageID);
void sendGetBlackList();
void sendAddBlockList(int playerID);
void sendRemoveBlockList(int playerID);

}  // namespace lantern::CommentCmd
