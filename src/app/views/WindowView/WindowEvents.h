#pragma once

#include <string>

namespace lantern::ViewEventEnum {

/// Starts or ends the talk of the limited challenge's guide; `mark` says which part of it is meant.
struct event_limit_challenge_stop_chat {
    bool state = false;
    std::string mark{};
};

/// Allows or forbids closing the limited challenge.
struct event_limit_challenge_close_button {
    bool state = false;
};

}  // namespace lantern::ViewEventEnum
