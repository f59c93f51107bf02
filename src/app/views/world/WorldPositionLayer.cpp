/*
 * Writes the given tile into a label and turns a wheel while told that the map is busy; it keeps
 * no state beyond its widgets.
 */
#include "app/views/world/WorldPositionLayer.h"

#include "app/util/rules/i18n.h"
#include "app/util/view/effects.h"
#include "engine/Label.h"

namespace lantern {
namespace {

constexpr double secondsPerTurn = 1;

}  // namespace

WorldPositionLayer::WorldPositionLayer() : WorldPositionView("world_position.json") {
    setName("WorldPositionLayer");
    image("img_busy").setVisible(false);
}

void WorldPositionLayer::showTile(WorldPoint tile) {
    label("lab_pos").setText(i18n("worldmap_position", {{"K", tile.kingdom}, {"X", tile.x}, {"Y", tile.y}}));
}

void WorldPositionLayer::setBusy(bool busy) {
    Sprite& wheel = image("img_busy");
    wheel.setVisible(busy);
    // Stopping first keeps a repeated busy call from adding a second turn to the first, and leaves
    // the hidden wheel still when the work is done.
    wheel.stopAllActions();
    if (busy) spin(wheel, secondsPerTurn);
}

}  // namespace lantern
