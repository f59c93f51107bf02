#pragma once

#include <string>
#include <string_view>

namespace lantern {

class LayoutView;

/// The picture of a building's model; at level 0, of the one that is to come.
std::string buildingPicture(int buildID, int level);

// These fill the layout pieces `portrait` and `levelLine`, which head the building and cost screens.
void showPortrait(LayoutView& view, std::string_view picture, int level, int maxLevel);
void showBuildingPortrait(LayoutView& view, int buildID, int level);

}  // namespace lantern
