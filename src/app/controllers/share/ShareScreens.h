#pragma once

namespace lantern {

/// The sharing screen, on its tab of rewards for inviting friends.
struct ShareRewardRoute {};

}  // namespace lantern
