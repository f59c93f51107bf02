#pragma once

/// The requests about the player's buffs.
namespace lantern::BuffCmd {

void registerallpbfiles();
void sendReqBuffList();
void sendDeleteProtect();

}  // namespace lantern::BuffCmd
