#pragma once

#include <optional>

#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"

/// Builds the requests of the world map that are no marches.
namespace lantern::WorldMapCmd {

void registerallpbfiles();

void sendReqMapData(WorldPoint centre);
void sendReqPlayerPoint();
void sendInvestigate(WorldPoint point, IdPair cityID);
void sendCancelAllDecBattle(int declareID);
void sendCreateNewResource(IdPair cityID);
/// Without a target the server chooses one.
void sendMoveCity(IdPair cityID, std::optional<WorldPoint> target);

}  // namespace lantern::WorldMapCmd
