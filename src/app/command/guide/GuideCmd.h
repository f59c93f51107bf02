#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"

/// Builds the requests of the tutorial.
namespace lantern::GuideCmd {

void registerallpbfiles();

void sendRequestGuideList();
void sendFinishStep(const std::vector<guideID>& guides);

}  // namespace lantern::GuideCmd
