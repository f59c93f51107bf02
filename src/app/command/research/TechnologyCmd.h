#pragma once

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

/// The one request of the research family.
namespace lantern::TechnologyCmd {

void registerallpbfiles();
void sendResearchTechnology(IdPair technology, ProductionMode way);

}  // namespace lantern::TechnologyCmd
