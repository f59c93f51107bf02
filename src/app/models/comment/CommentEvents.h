#pragma once

namespace lantern::ViewEventEnum {

/// The count of new comments on the own board has risen, or the board has been read.
struct event_new_comment {};

/// The board of this player has been loaded to its end.
struct event_refresh_comment_list {
    int PlayerID = 0;
};

/// The server has refused a comment for this player's board.
struct event_comment_refused {
    int PlayerID = 0;
};

/// The server has granted the request to unblock this player.
struct event_blacklist_remove {
    int playerID = 0;
};

}  // namespace lantern::ViewEventEnum
