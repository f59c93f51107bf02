#pragma once

#include <string_view>

namespace lantern {

/// Vouches for the file lists of updates and the launcher's package. It is built in, and no setting replaces
/// it, so that whoever can write a file of the home still cannot make a start of the game take content that
/// the publisher did not sign (`UpdateFolder` says what a change made while the game runs can do). Which key
/// it is, the build decides: a release trusts its publisher's, and a build for tests the test key.
extern const std::string_view UpdatePublicKey;

}  // namespace lantern
