#pragma once

#include "protocol/WorldPoint.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

class LayoutView;

/// The owner's name, power, kills, alliance and kingdom, and the place, in the labels of the "owner" piece.
/// Without the owner's record the lines show what is known: the place alone.
void showOwner(LayoutView& view, const tutorial::NotityPlayerPB* owner, WorldPoint place);

}  // namespace lantern
