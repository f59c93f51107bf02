/*
 * Shows the wounded and the beds, and gathers a plan of whom to heal before sending it off.
 * Picking a kind or queuing all leads to `setPlan`, which stores the plan and redraws its costs,
 * time, gold and buttons. `heal` sends the plan and then empties it. The cure event redraws the
 * wounded, while changes of the cure queue only switch the buttons.
 */
#include "app/controllers/troop/HospitalViewController.h"

#include <fmt/core.h>

#include "app/controllers/general/WaitingView.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/troop/SelectHealCountLayer.h"
#include "app/views/troop/TroopScrollViewLayer.h"
#include "app/views/troop/troopPanels.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

void showShare(UILoadingBar& bar, Label& figures, Amount part, Amount whole) {
    // An empty whole gives 0 instead of a division by zero. The figures are turned to double
    // first, so 30 of 120 gives 25 and fractions are not cut off.
    bar.setPercent(whole > 0 ? 100 * double(part) / double(whole) : 0);
    figures.setText(fmt::format("{}/{}", convertkDecimalStyle(part), convertkDecimalStyle(whole)));
}

}  // namespace

HospitalViewController::HospitalViewController(IdPair hospital)
    : TroopBuildingController(hospital, {.layout = "yi_yuan.json",
                                         .queueType = QueueType::CureProQue,
                                         .cancelTip = i18n("hospital_cancel_heal_tip"),
                                         .wholeRows = true}) {}

void HospitalViewController::viewDidLoad() {
    TroopBuildingController::viewDidLoad();
    UIPushButton& normal = button("btn_heal");
    UIPushButton& instant = button("btn_instant_heal");
    onClick(normal, [this, &normal] { heal(normal, ProductionMode::PM_Resources); });
    onClick(instant, [this, &instant] { heal(instant, ProductionMode::PM_Instant); });
    onClick(button("btn_queue_all"), [this] { setPlan(HospitalLogic::GetAllTroopCureInfo()); });
    addResourceShortcuts(*this);

    listen(gViewEvent(), [this](const ViewEventEnum::event_hospital_cure_army&) { showWounded(); });
    // The normal button depends on the cure queue as well as on the plan, so it is judged again
    // when the queue changes.
    keep(followQueue(QueueType::CureProQue, [this] { enableHealing(); }));
    showWounded();
    // An empty plan clears the costs and leaves both heal buttons off until something is picked.
    setPlan({});
}

void HospitalViewController::refreshView() {
    TroopBuildingController::refreshView();
    showBeds();
}

void HospitalViewController::showWounded() {
    std::vector<TroopCellData> cells;
    for (const WoundedKind& kind : HospitalLogic::GetHospitalInfo().wounded)
        cells.push_back({.ObjectID = kind.ObjectID, .count = kind.injured, .curing = kind.curing});
    if (cells.empty())
        grid().showInstead(make<LayoutView>("no_wounded.json"));
    else
        grid().refreshScroll(cells);
    showBeds();
}

void HospitalViewController::showBeds() {
    const HospitalInfo info = HospitalLogic::GetHospitalInfo();
    // Those being cured still take up a bed. With 40 injured, 10 in cure and 200 beds, the first
    // bar shows 50/200, or 25 percent, and the second 10/50, or 20 percent.
    const Amount wounded = info.InjuredCount + info.CureCount;
    showShare(progress("loadingbar_hospitalized"), label("lab_value"), wounded, info.MarchSize);
    showShare(progress("loadingbar_heal"), label("lab_blood"), info.CureCount, wounded);
}

void HospitalViewController::openKind(int kind) {
    // The kind leaves the plan before its window opens, so the window gets the costs of the other
    // kinds alone and the new count replaces the old one. If the window gives no count back, the
    // kind stays out of the plan.
    plan_.CureList.erase(kind);
    setPlan(HospitalLogic::GetTroopCureInfo(plan_.CureList));
    // The window may outlast this screen, so its answer goes through a weak reference and is
    // dropped if the screen is gone.
    openWindow<SelectHealCountLayer>(kind, plan_.ResourceCond, [self = weak(*this), kind](Amount count) {
        if (const auto hospital = self.lock()) hospital->addTroopList({{kind, count}});
    });
}

void HospitalViewController::addTroopList(Amounts cureList) {
    // Inserting does not overwrite a kind that is already there, so the counts just passed in win
    // over those of the old plan.
    cureList.insert(plan_.CureList.begin(), plan_.CureList.end());
    setPlan(HospitalLogic::GetTroopCureInfo(cureList));
}

// Costs, time and gold come from the same plan as the list of troops, so a changed list has to be
// worked out again by `HospitalLogic` and passed through here, not edited in place.
void HospitalViewController::setPlan(CurePlan plan) {
    plan_ = std::move(plan);
    showTroopCosts(*this, plan_.ResourceCond, convertNumberWithUnit);
    label("lab_train_time").setText(getTimeStringBySeconds(plan_.RecruitTime));
    label("lab_gold").setText(std::to_string(plan_.InstantCraft));
    enableHealing();
}

// Both ways need a plan, but only normal healing also asks `CheckQueue` about the cure queue.
// Instant healing stays open whatever the queue holds.
void HospitalViewController::enableHealing() {
    const bool hasPlan = !plan_.CureList.empty();
    button("btn_instant_heal").setButtonEnabled(hasPlan);
    button("btn_heal").setButtonEnabled(hasPlan && QueueLogic::CheckQueue(QueueType::CureProQue));
}

void HospitalViewController::heal(const Node& tapped, ProductionMode mode) {
    WaitingView::startWaiting(tapped);
    // The list is sent before the plan is emptied. Emptying it then turns both buttons off, so a
    // second tap does not send the same troops again.
    sharedMgr<BarracksMgr>().CureTroop(plan_.CureList, mode);
    setPlan({});
}

}  // namespace lantern
