#pragma once

namespace lantern {

/// Where the client stands, from the login screen to a lost connection.
enum class gameStatusEnum {
    EnterLogin = 0,
    Home = 1,
    Waiting_data = 2,
    PlayGame = 3,
    EnterForeground = 4,
    Disconnect = 5,
    Reconnect = 6,
    Connecting = 7,
};

/// The status of an entry of the server list.
enum class svStatus {
    new_ = 1,
    full = 2,
    maintain = 3,
    limit = 4,
    normal = 5,
    new_default = 6,
};

/// The application id that the server-list service knows the game by.
inline constexpr int NortaAppID = 71;

}  // namespace lantern
