#pragma once

#include <string>

#include "protocol/WorldPoint.h"

/// Builds the requests of the favourite sites and the enemy list.
namespace lantern::CollectSiteCmd {

void registerallpbfiles();

void sendCollectSite(WorldPoint pos, const std::string& remark);
void sendCollectSiteList();
void removeCollectSite(WorldPoint pos);
void sendEnemyList();
void sendRemoveEnemySite(int playerID);

}  // namespace lantern::CollectSiteCmd
