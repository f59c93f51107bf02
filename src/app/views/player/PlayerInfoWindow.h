#pragma once

#include <string>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Another player met in the chat: portrait, name, alliance and power, and a button that writes them a
/// letter. What is not known of them yet is asked for, and shown when it comes.
class PlayerInfoWindow : public WindowBase {
public:
    PlayerInfoWindow(int playerID, std::string name);

private:
    void showPlayer();
    void writeTo();

    int playerID_;
    std::string name_;
};

}  // namespace lantern
