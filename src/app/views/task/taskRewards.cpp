/*
 * Reads the prize text twice: `ArrToMap` supplies the amounts, and a walk over the comma-separated
 * groups supplies their order. An unknown task gives an empty list.
 */
#include "app/views/task/taskRewards.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "app/config/task/TaskLT.h"
#include "app/models/ModuleMgr.h"

namespace lantern {

std::vector<TaskReward> taskRewardsInOrder(int taskID) {
    std::vector<TaskReward> rewards;
    const TaskRow* row = findRow(lookup<TaskLT>().Task(), taskID);
    if (!row) return rewards;
    const Amounts amounts = TaskLT::ArrToMap(row->Prize);
    std::string_view rest = row->Prize;
    while (!rest.empty()) {
        const std::string_view group = rest.substr(0, rest.find(','));
        // The extra 1 skips the comma; the last group has none, so `min` stops at the end.
        rest.remove_prefix(std::min(rest.size(), group.size() + 1));
        int id = 0;
        std::from_chars(group.data(), group.data() + group.size(), id);
        // A repeated id keeps its first place.
        const bool isNew = std::ranges::find(rewards, id, &TaskReward::first) == rewards.end();
        if (amounts.contains(id) && isNew) rewards.emplace_back(id, amounts.at(id));
    }
    return rewards;
}

}  // namespace lantern
