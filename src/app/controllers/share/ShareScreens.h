#pragma once

namespace lantern {

/// The sharing screen, on its tab of rewards for inviting friends.
struct ShareRewardRoute {};

/// Where a friend's invitation code is entered.
struct InvitationCodeRoute {};

}  // namespace lantern
