#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Numbers.h"

namespace lantern {

struct RewardPair {
    int key = 0;
    Amount value = 0;

    bool operator==(const RewardPair&) const = default;
};

using RewardPairs = std::vector<RewardPair>;

/// A reward for having invited `num` players.
struct InviteTier {
    enum class Status { NotReached = 0, Claimable = 1, Claimed = 2 };

    Amount num = 0;
    /// The service's id for it, sent back with a claim.
    std::string name;
    Status status = Status::NotReached;
    RewardPairs reward;
};

/// What the service says of the reward for binding an account. After the last two nothing is left to do.
enum class BindingStatus { NotBound = 0, Claimable = 1, Settled = 2, Claimed = 3 };

/// Reads the answers of the reward web service. Its numbers may come as texts. A body that is not a JSON
/// object gives nothing, a member of the wrong type is absent, and a reward that cannot be read is left out.
namespace ShareAnswers {

struct ShareData {
    bool isFillOutCode = false;
    std::optional<std::string> code;
    std::optional<Amount> inviteCount;
    RewardPairs codeRewards;
    /// Lowest first.
    std::optional<std::vector<InviteTier>> tiers;
};

struct Binding {
    std::optional<BindingStatus> status;
    RewardPairs rewards;
};

/// Nothing unless the service reports success.
std::optional<ShareData> readShareData(std::string_view body);
std::optional<Binding> readBinding(std::string_view body);
/// The outcome of a claim.
std::optional<int> readStatus(std::string_view body);

}  // namespace ShareAnswers

}  // namespace lantern
