#pragma once

/// Builds the request for a city's reinforcements.
namespace lantern::EmbassyCmd {

void registerallpbfiles();
void sendRequestEmbassyList();

}  // namespace lantern::EmbassyCmd
