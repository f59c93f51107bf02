#pragma once

#include <string_view>

namespace lantern {

/// Vouches for the file lists of updates. It is built in, and no setting replaces it, so that whoever can
/// write a file of the home still cannot make the game take content that the publisher did not sign.
inline constexpr std::string_view UpdatePublicKey = R"(-----BEGIN PUBLIC KEY-----
MCowBQYDK2VwAyEAlVTEtddvWu1y2PwgleE42rikfCKF0jzEWhYpcF0/wGs=
-----END PUBLIC KEY-----
)";

}  // namespace lantern
