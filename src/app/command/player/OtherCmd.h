#pragma once

/// The request for another player's public records.
namespace lantern::OtherCmd {

void registerallpbfiles();
void sendGetPlayerByID(int playerID);

}  // namespace lantern::OtherCmd
