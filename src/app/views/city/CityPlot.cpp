/*
 * Keeps a plot empty, previewed or built on, as building_ and preview_ tell. A change to what
 * hangs under site_ ends in refresh, which works out the name, the button's visibility and the
 * fire from those two pointers and burning_.
 */
#include "app/views/city/CityPlot.h"

#include <fmt/core.h>

#include <utility>

#include "app/config/buildingdata/CityPlots.h"
#include "app/views/city/BuildingModel.h"
#include "app/views/city/BuildingsLayer.h"

namespace lantern {

// The button's own touch is turned off because the plot lies in its place and takes the taps; the
// button stays as the picture of the empty plot.
CityPlot::CityPlot(int index, Node& button) : index_(index), button_(button), site_(add()) {
    setTag(button.tag());
    setZOrder(button.zOrder());
    setSize(button.size());
    align(anchor::center, button.position());
    setSwallowsTouches(false);
    site_.setPosition(size().center());
    button_.setTouchEnabled(false);
    refresh();
}

bool CityPlot::isInner() const {
    return CityPlots::isInner(tag());
}

bool CityPlot::holds(IdPair building) const {
    return building_ && building_->id() == building;
}

void CityPlot::place(std::shared_ptr<BuildingsLayer> building) {
    clear();
    building_ = &site_.addChild(std::move(building));
    refresh();
}

// Both pointers refer to children of site_, so they must be null before refresh reads them.
void CityPlot::clear() {
    site_.removeAllChildren();
    building_ = nullptr;
    preview_ = nullptr;
    refresh();
}

void CityPlot::preview(int buildID) {
    if (building_) return;
    clear();
    site_.add<Sprite>("plot_chosen.png");
    preview_ = &site_.add<BuildingModel>(buildID, 0);
    preview_->setName(fmt::format("preview_{}", buildID));
    refresh();
}

void CityPlot::cancelPreview() {
    if (preview_) clear();
}

// The flag is kept, so a building placed during a fire burns from its first refresh.
void CityPlot::setBurning(bool burning) {
    burning_ = burning;
    refresh();
}

void CityPlot::flash() {
    if (building_) return building_->buildingHighLight();
    addHighLightSprite(button_, isInner() ? "inner_building_block.png" : "outer_builiding_block.png");
}

void CityPlot::refresh() {
    setName(building_ ? fmt::format("building_{}", building_->id().ObjectID)
                      : fmt::format("plot_{}", index_));
    button_.setVisible(!building_ && !preview_);
    if (building_ && burning_) building_->eventFire();
    if (building_ && !burning_) building_->eventReset();
    if (preview_) preview_->showFire(burning_);
}

}  // namespace lantern
