#pragma once

#include "base/EventSource.h"

namespace NCLogin {
class LoginPB;
}

namespace lantern {

/// Picks the role to play from a login reply: always the first. A reply without one counts as a refusal.
class LoginResultPorcess : public EventSource {
public:
    struct SELECT_RESULT {
        bool result = false;
        int pid = 0;
        int key = 0;
        bool serverIsFull = false;
    };

    /// The server's zone becomes the player's kingdom.
    void Process(const NCLogin::LoginPB& reply);
    static void GWProcess(int result);
};

}  // namespace lantern
