#pragma once

/// The requests that shorten or cancel a timed job.
namespace lantern::TimeUpdateCmd {

void registerallpbfiles();
void sendSpeedUp(int timeID, int itemID, int count);
void sendCancelSpeedUp(int timeID);

}  // namespace lantern::TimeUpdateCmd
