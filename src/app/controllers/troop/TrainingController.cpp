/*
 * Fills a grid with the kinds of one category and keeps each cell's idle count and lock state in
 * step with the barracks data. viewDidLoad builds the cells once; after that, a barracks event
 * refreshes just the cells of the changed kind and the total line. A tap leads to the training
 * popup or the lock popup, and a kind noted by the training popup is opened again in onEnter.
 */
#include "app/controllers/troop/TrainingController.h"

#include <utility>

#include "app/models/troop/BarracksMgr.h"
#include "app/util/view/scene.h"
#include "app/views/troop/TroopLockLayer.h"
#include "app/views/troop/TroopScrollViewLayer.h"
#include "app/views/troop/TroopTrainLayer.h"

namespace lantern {
namespace {

void refreshCell(TroopCellLayer& cell) {
    cell.setTroopCount(sharedMgr<BarracksMgr>().GetIdleTroopCount(cell.kind()));
    cell.LockImg(sharedMgr<BarracksMgr>().CheckTroopLock(cell.kind()));
}

}  // namespace

TrainingController::TrainingController(IdPair building, int category, const Options& options)
    : TroopBuildingController(building, options), category_(category) {}

void TrainingController::viewDidLoad() {
    TroopBuildingController::viewDidLoad();
    std::vector<TroopCellData> kinds;
    for (const auto& [kind, item] : sharedMgr<BarracksMgr>().trooplist(category_))
        kinds.push_back({.ObjectID = kind});
    grid().refreshScroll(kinds);
    for (TroopCellLayer* cell : grid().cells())
        refreshCell(*cell);

    listen(sharedMgr<BarracksMgr>(), [this](const TroopEvent& event) { updateBarracksData(event.ObjectID); });
}

void TrainingController::onEnter() {
    TroopBuildingController::onEnter();
    // The exchange empties the field before the popup opens, so one note reopens the popup once
    // and later entries do not.
    if (const auto kind = std::exchange(kindToReopen_, std::nullopt)) openTraining(*kind);
}

void TrainingController::refreshView() {
    TroopBuildingController::refreshView();
    setTroopCountLab();
}

void TrainingController::updateBarracksData(int changedKind) {
    for (TroopCellLayer* cell : grid().cells())
        if (cell->kind() == changedKind) refreshCell(*cell);
    setTroopCountLab();
}

void TrainingController::openKind(int kind) {
    // A true result means that the kind can be trained; refreshCell hands the same value to the
    // cell.
    if (sharedMgr<BarracksMgr>().CheckTroopLock(kind))
        openTraining(kind);
    else
        openWindow<TroopLockLayer>(kind);
}

void TrainingController::openTraining(int kind) {
    // The callback holds the screen weakly and does nothing if the screen is gone when it runs.
    openWindow<TroopTrainLayer>(kind, limit()).addResourceBaxk([self = weak(*this), kind] {
        if (const auto screen = self.lock()) screen->kindToReopen_ = kind;
    });
}

}  // namespace lantern
