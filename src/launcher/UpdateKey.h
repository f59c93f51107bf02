#pragma once

#include <string_view>

namespace lantern {

/// Vouches for the file lists of updates and the launcher's package. It is built in, and no setting replaces
/// it, so that whoever can write a file of the home still cannot make a start of the game take content that
/// the publisher did not sign (`UpdateFolder` says what a change made while the game runs can do).
inline constexpr std::string_view UpdatePublicKey = R"(-----BEGIN PUBLIC KEY-----
MCowBQYDK2VwAyEAlVTEtddvWu1y2PwgleE42rikfCKF0jzEWhYpcF0/wGs=
-----END PUBLIC KEY-----
)";

}  // namespace lantern
