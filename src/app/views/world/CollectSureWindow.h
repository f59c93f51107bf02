#pragma once

#include <string>

#include "protocol/WorldPoint.h"

namespace lantern {

class WindowBase;

/// The favourite button of a tile's window, at its top left: it closes the window and asks for the remark
/// under which the place is saved, the given one at first.
void addFavouriteButton(WindowBase& host, WorldPoint pos, std::string remark);

}  // namespace lantern
