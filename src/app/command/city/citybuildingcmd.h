#pragma once

#include <string>

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

/// The city's requests. They check nothing: the rules come before them, and the server decides.
namespace lantern::citybuildingcmd {

void registerallpbfiles();

/// Names no instance; the building push brings the one that the server gives.
void sendCreateBuilding(int buildID, int plotTag, ProductionMode mode);
void sendUpgradeBuilding(IdPair building, ProductionMode mode);
void sendDemolishBuilding(IdPair building, ProductionMode mode);
void sendSpeedUpByVip(IdPair building);
void sendGetBuildingResource(IdPair building);
void sendBuildingData();

void sendChangeCityName(IdPair city, const std::string& name);
void sendReleaseHero(IdPair city, int index);
void sendExecuteHero(IdPair city, int index);

}  // namespace lantern::citybuildingcmd
