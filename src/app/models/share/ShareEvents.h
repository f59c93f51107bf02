#pragma once

#include <optional>
#include <vector>

#include "app/command/share/ShareAnswers.h"

namespace lantern::ViewEventEnum {

struct event_request_shared_data_success {
    RewardPairs codeList;
    /// Empty when the answer had no tiers, although the manager then keeps its old ones.
    std::vector<InviteTier> inviteList;
};

struct event_request_bunding_email_data_success {
    std::optional<BindingStatus> status;
};

}  // namespace lantern::ViewEventEnum
