#pragma once

#include <optional>

#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox {

/// Training, trap building, healing or research, as a request asks for it.
struct Production {
    QueueType queueType = QueueType::NoDefineQue;
    /// A ProductionMode as it was sent, not yet checked.
    int mode = 0;
    Amounts cost;
    Amount seconds = 0;
    IdPair subject = {};
    Amounts goods = {};
};

/// The ways to pay for work whose queue holds one job. Both gold modes finish at once and need no free queue:
/// the screens quote one price for them, that of the wait plus whatever is missing.
namespace production {

/// `seconds` after a speed addition, for which the city's vindicators count.
Amount hastened(Player& player, Amount seconds, int additionID);
/// Charges for it, or refuses. Returns the job, or nothing when the caller is to do the work now.
std::optional<Job> order(Player& player, const Production& production);
/// Gives back half of what a cancelled job cost.
void refund(Player& player, const Job& job);

}  // namespace production
}  // namespace lantern::sandbox
