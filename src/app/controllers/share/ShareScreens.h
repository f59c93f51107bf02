#pragma once

namespace lantern {

/// The sharing screen, on its tab of rewards for inviting friends.
struct ShareRewardRoute {};

/// Where a friend's invitation code is entered.
struct InvitationCodeRoute {};

/// The sharing screen on its first tab, and the reward for binding the account.
struct ShareRoute {};
struct BundingEmailRoute {};

}  // namespace lantern
