#pragma once

#include <cstdint>

#include "protocol/IdPair.h"

/// Builds the requests of prayers and blessing gifts.
namespace lantern::PrayCmd {

void registerallpbfiles();

void sendRequestPray(IdPair hero, int activityID);
void sendgetPrayReward(IdPair prayID);
void sendRequestPrayList();
void sendBlessingGiftsList(int start, int stop);
void sendGetShareReward(std::int64_t uniqueID);

}  // namespace lantern::PrayCmd
