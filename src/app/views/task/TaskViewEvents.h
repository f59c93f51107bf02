#pragma once

#include <string>

namespace lantern::ViewEventEnum {

/// The first challenge's reward is claimed: the strip of the recommended task lights up.
struct event_limit_challenge_stop_fire {};
/// The challenge's speech bubble may show again (`state` true) or must stay away. With `mark` "guideover" the
/// tutorial hands over to the challenge, whose window opens.
struct event_limit_challenge_stop_chat {
    bool state = false;
    std::string mark{};
};
/// Enables or disables the challenge button.
struct event_limit_challenge_close_button {
    bool state = false;
};

}  // namespace lantern::ViewEventEnum
