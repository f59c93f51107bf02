/*
 * Adds a price, a healing time and a confirm button to the shared count window. The base class
 * calls `refresh` on each change of the count, and `choose` hands the final count to the caller.
 */
#include "app/views/troop/SelectHealCountLayer.h"

#include "app/logic/troop/HospitalLogic.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/troop/troopPanels.h"

namespace lantern {

SelectHealCountLayer::SelectHealCountLayer(int kind, const Amounts& planned,
                                           std::function<void(Amount)> chosen)
    : TroopCountWindow(kind, HospitalLogic::GetCanCureMaxSize(planned, kind)), chosen_(std::move(chosen)) {}

void SelectHealCountLayer::setUp() {
    widget("panel_train").setVisible(false);
    button("btn_choose").setVisible(true);
    button("btn_stats").setButtonLabelString(i18n("hospital_btn_property"));
    onClick(button("btn_choose"), [this] { choose(); });
    // Starts at the largest count; this also runs `refresh`, so the first price needs no call of
    // its own.
    slideTo(100);
}

void SelectHealCountLayer::refresh() {
    const CurePlan price = HospitalLogic::GetTroopCureInfo({{kind(), count()}});
    showTroopCosts(*this, price.ResourceCond, [](Amount amount) { return std::to_string(amount); });
    label("lab_train_time").setText(getTimeStringBySeconds(price.RecruitTime));
    button("btn_choose").setButtonEnabled(count() > 0);
}

void SelectHealCountLayer::choose() {
    // The count is handed over before the window closes.
    chosen_(count());
    close();
}

}  // namespace lantern
