#pragma once

#include <memory>

#include "engine/Node.h"
#include "protocol/IdPair.h"

namespace lantern {

class BuildingModel;
class BuildingsLayer;

/// One building plot and what stands on it: nothing, a preview, or a building. It takes the place, size and
/// depth of its button in the city's layout, and is named "plot_9" by its index while it is empty and
/// "building_20002" by the type once it is built on.
class CityPlot : public Node {
public:
    CityPlot(int index, Node& button);

    bool isInner() const;
    /// Null while the plot is empty, even with a preview on it.
    BuildingsLayer* building() const { return building_; }
    bool holds(IdPair building) const;

    /// Puts the building in the middle of the plot, in place of whatever stood there.
    void place(std::shared_ptr<BuildingsLayer> building);
    void clear();
    /// Shows how a type would look here, unless the plot is built on.
    void preview(int buildID);
    void cancelPreview();

    void setBurning(bool burning);
    void flash();

    /// A building's roof may reach over the plot behind it, and must not take that plot's taps.
    bool isTouchedAt(Vec2 screenPoint) const override { return hitTest(screenPoint); }

private:
    void refresh();

    int index_;
    Node& button_;
    Node& site_;
    BuildingsLayer* building_ = nullptr;
    BuildingModel* preview_ = nullptr;
    bool burning_ = false;
};

}  // namespace lantern
