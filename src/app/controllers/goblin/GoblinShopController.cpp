/*
 * Fills the goblin building's screen with the description of its object and a list whose single
 * row holds the hub's entries, then plays a short goblin animation above them. The base class
 * loads first, and the list must exist before the goblin is placed by it.
 */
#include "app/controllers/goblin/GoblinShopController.h"

#include "app/util/rules/descriptions.h"
#include "app/util/view/fitting.h"
#include "app/views/general/LabelDescriptionLayer.h"
#include "app/views/goblin/GoblinListLayer.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// The goblin peeks in at the foot of the list, once.
constexpr double goblinRight = 600;
constexpr double fadeSeconds = 0.5;
constexpr double staySeconds = 1;

}  // namespace

GoblinShopController::GoblinShopController(IdPair shop) : BuildingBaseController(shop, "goblin_hub.json") {
    setbtnDeconstructBright();
}

void GoblinShopController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    addCentered(widget("panel_describe"),
                make<LabelDescriptionLayer>(objectDescription(buildingID().ObjectID)));
    UIListView& rows = list("list_goblin");
    rows.addRow<GoblinListLayer>();
    showGoblin(rows);
}

void GoblinShopController::showGoblin(const Node& list) {
    auto& goblin = add<Sprite>("icon_goblin.png");
    // Anchored at its lower right corner, so goblinRight is the sprite's right edge and its foot
    // meets the list's lower edge.
    goblin.setAnchorPoint({1, 0});
    goblin.setPosition(fromScreen({goblinRight, list.toScreen({0, 0}).y}));
    goblin.setOpacity(0);
    // Takes 0.5 + 1 + 0.5 = 2 seconds, starting from the zero opacity set above.
    goblin.runAction(sequence(fadeIn(fadeSeconds), delay(staySeconds), fadeOut(fadeSeconds)));
}

}  // namespace lantern
