#pragma once

#include <utility>
#include <vector>

#include "base/Numbers.h"

namespace lantern {

using TaskReward = std::pair<int, Amount>;

/// What an empire task pays, in the order that its table writes it.
std::vector<TaskReward> taskRewardsInOrder(int taskID);

}  // namespace lantern
