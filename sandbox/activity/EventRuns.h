#pragma once

#include <cstdint>
#include <span>

#include "app/config/activity/ActivityLT.h"
#include "app/constant/WholeDefine.h"
#include "protocol/proto/GameTask.pb.h"
#include "sandbox/Deeds.h"
#include "sandbox/Player.h"
#include "sandbox/activity/ActivityState.pb.h"

/// The personal and alliance events: seven of each take turns, a day each, from their tables. Deeds earn the
/// points that their running event's tasks name; a tier reached is paid at once, a player's by mail and an
/// alliance's as gifts to the members who scored, and when a run ends its best places are sent their prizes.
/// Each run's ranking is kept in order as the points come, under the event's id.
namespace lantern::sandbox::events {

enum class Kind { Personal = 1, Alliance = 2 };

struct Run {
    const ActivityRow* event = nullptr;
    std::int64_t endsAt = 0;
};

/// The run of that kind that is under way at `at`.
Run runAt(World& world, Kind kind, std::int64_t at);

tutorial::ActivityEventPB personalRecord(Player& player);
/// None for a player outside any alliance.
std::optional<tutorial::ActivityEventPB> allianceRecord(Player& player);

/// Counts deeds towards both running events, placing the player once.
void count(Player& player, std::span<const Deed> deeds);

/// Puts the ends of the running runs on the timeline, once for the kingdom.
void startClock(World& world);
/// Sends the ended run's prizes, and puts the next run's end on the timeline.
void endRun(World& world, const EventRunEnds& end);

}  // namespace lantern::sandbox::events
