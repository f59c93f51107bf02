#pragma once

#include "app/logic/queue/QueueLogic.h"

/// Schedules the phone's own notifications, under the player's id and one name for each kind of job.
namespace lantern::PushLogic {

/// Replaces the notices of the batch's name. With the player's switch off, it only removes them.
void addTask(const PushBatch& batch);

}  // namespace lantern::PushLogic
