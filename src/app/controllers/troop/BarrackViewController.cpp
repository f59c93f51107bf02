/*
 * Adapts the shared training screen to troops: it picks the layout, the cell layout and the queue,
 * writes a tier on each slot and shows the number of idle troops. After the base has loaded, the
 * first slot serves as the target of the training guide.
 */
#include "app/controllers/troop/BarrackViewController.h"

#include "app/config/ItemLibClassify.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/troop/TroopScrollViewLayer.h"

namespace lantern {
namespace {

/// The tiers count up through the qualities, from 1 for white.
std::string tierText(int kind) {
    // The tier is the distance from white plus one: white gives 1, and a quality two steps above
    // it gives 3. A kind without a quality gets an empty text.
    const std::optional<Colors> quality = ItemLibClassify::GetPropertyColor(kind);
    return quality ? i18n("prison_lv", {{"lv", int(*quality) - int(Colors::WHITE) + 1}}) : std::string();
}

}  // namespace

BarrackViewController::BarrackViewController(IdPair barracks)
    : TrainingController(
          barracks, objectCateID::ARMY,
          {.layout = "junying.json", .queueType = QueueType::ArmyProQue, .cellLayout = "troop_slot.json"}) {}

void BarrackViewController::viewDidLoad() {
    // The base goes first, because the loop and the guide below both work on the grid's cells.
    TrainingController::viewDidLoad();
    for (TroopCellLayer* slot : grid().cells())
        slot->label("lab_tier").setText(tierText(slot->kind()));
    addGuide();
}

void BarrackViewController::setTroopCountLab() {
    const std::string idle = convertkDecimalStyle(sharedMgr<BarracksMgr>().GetIdleTroopTotalCount());
    label("lab_total_troops").setText(i18n("barrack_lab_total_troops", {{"num", idle}}));
}

// Needs at least one cell in the grid, as `front` has no meaning on an empty one. The pointer
// holds the cell weakly, so it does not keep it alive.
void BarrackViewController::addGuide() {
    // The cell, not its button: that lies under the picture, and so would the pointer.
    TroopCellLayer& firstKind = *grid().cells().front();
    openScreen(GuidePointerRoute{.guide = guideID::op_ProductTroop, .widget = weak(firstKind)});
    openScreen(GuideDialogueRoute{.guide = guideID::op_ProductTroop});
}

}  // namespace lantern
