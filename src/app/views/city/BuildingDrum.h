#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "engine/ClipNode.h"

namespace lantern {

class NewBuildingCell;

/// A wheel of building types that a finger turns and that snaps to one of them when it is let go. Cells
/// shrink, fade and lean to the left the further they are from the middle.
class BuildingDrum : public ClipNode {
public:
    BuildingDrum(Size size, const std::vector<int>& buildIDs);

    /// Settles on that type, or on the first if the drum does not hold it.
    void turnTo(std::optional<int> buildID);
    void lockCentred();

    /// With the type in the middle, after every snap.
    Signal<int> settled;

private:
    bool onTouch(const TouchEvent& event) override;
    void roll(double steps);
    void turnBy(double distance);
    void snap();
    void settleOn(int index);
    void placeCells();
    int lastIndex() const { return int(cells_.size()) - 1; }

    std::vector<NewBuildingCell*> cells_;
    int centred_ = 0;
    /// How far the strip of cells has been pushed up.
    double turned_ = 0;
    double unusedWheelSteps_ = 0;
    bool dragging_ = false;
};

}  // namespace lantern
