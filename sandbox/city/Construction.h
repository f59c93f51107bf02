#pragma once

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"
#include "sandbox/Player.h"
#include "sandbox/queue/Jobs.h"

/// The builders' work. With PM_Resources it takes a queue and its time. The screens quote one price, time
/// included, for both of the other modes and offer them while the queue is full, so both finish at once.
namespace lantern::sandbox::construction {

/// Returns the new building.
IdPair create(Player& player, int buildID, int plot, ProductionMode mode);
void upgrade(Player& player, IdPair id, ProductionMode mode);
/// Doing it at once takes a demolition item.
void demolish(Player& player, IdPair id, ProductionMode mode);
void finishFree(Player& player, IdPair id);

/// A cancelled job gives back half of what it cost.
jobs::Kind jobKind();

}  // namespace lantern::sandbox::construction
