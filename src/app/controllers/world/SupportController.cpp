/*
 * Drives the screen on which a player picks idle troops and sends them to a city or a rally. Show
 * refuses a target that fails the move-time check and otherwise pushes the screen. viewDidLoad
 * builds one row per idle troop; the row sliders and fill both write counts_, and refreshTotals
 * derives the labels and the send button from it. send hands counts_ to ArmyMgr and raises
 * awaiting_, which lets the event listener recognise the answer and offer the window that closes
 * the screen.
 */
#include "app/controllers/world/SupportController.h"

#include <algorithm>
#include <cmath>

#include "app/constant/Sound.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/march/MarchEvents.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/world/MarchTroopCell.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

using enum BattleQueue_Cate;

constexpr int barracksType = 20002;

}  // namespace

SupportController::SupportController(Param param)
    : SimpleControllerBase("chu_zheng_ye_mian.json"), param_(std::move(param)) {}

void SupportController::Show(Param param, bool needPopToRoot) {
    if (needPopToRoot) popToMain();
    // Worked out before `param` is moved into the new screen below. popToMain has already run by
    // now, so a target refused here still leaves the player on the main screen if needPopToRoot
    // was set.
    const WorldPoint point = param.targetCity ? worldPoint(param.targetCity->point()) : param.point;
    if (!BattleLogic::CheckMoveTime(point, param.mtype))
        return ErrHandle::PopupTip({.content = i18n("tip_over_limit_distance")});
    pushScreen<SupportController>(std::move(param));
}

// A city's own point wins over `point`, by the same rule as in Show, so the time shown and the
// order sent concern the place that was checked there.
WorldPoint SupportController::target() const {
    return param_.targetCity ? worldPoint(param_.targetCity->point()) : param_.point;
}

/// The march size without a hero, and no more than there is room for. Not rounded up.
double SupportController::limit() const {
    // The smallest bound wins, and an absent one does not count: a march limit of 5000.5, an
    // embassy capacity of 3200 and no maxCount give 3200. A negative room becomes 0.
    double room = BattleLogic::GetCurCityBattlePeopleLimit(std::nullopt);
    if (param_.targetCity) room = std::min(room, static_cast<double>(param_.targetCity->embassycapacity()));
    if (param_.maxCount) room = std::min(room, static_cast<double>(*param_.maxCount));
    return std::floor(std::max(0.0, room));
}

void SupportController::viewDidLoad() {
    setName("SupportController");
    setTitle(i18n("march_go"));
    idle_ = BattleLogic::GetCutCityIdleTroop();
    widget("panel_no_troop").setVisible(idle_.empty());
    button("btn_fill").setButtonEnabled(!idle_.empty());
    widget("list_heroes").setVisible(!idle_.empty());
    UIListView& rows = list("list_heroes");
    for (const auto& [troopID, total] : idle_)
        rows.addRow<MarchTroopCell>(troopID, total, [this](int troop, Amount count) {
            // A troop set to zero is erased rather than stored as 0, so an empty counts_ means
            // that nothing is chosen; send relies on this.
            if (count <= 0)
                counts_.erase(troop);
            else
                counts_[troop] = count;
            refreshTotals();
        });
    onClick(button("btn_fill"), [this] { fill(); });
    onClick(button("btn_send"), [this] { send(); });
    onClick(button("btn_to_barrack"), [] { openBuildingLayerByObjID(barracksType); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_send_army_back& accepted) {
        // Only the answer to this screen's own reinforcement.
        if (!awaiting_) return;
        // An event with BattleQueue_Err passes as well as one of the screen's own kind; another
        // kind leaves the wait running.
        if (accepted.cate != BattleQueue_Err && accepted.cate != param_.mtype) return;
        awaiting_ = false;
        openWindow<SimpleTipWindow>({.title = i18n("alliance_reinfoce"),
                                     .content = i18n("alliance_reinfoce_success"),
                                     .callback = [this] { close(); }});
    });
    label("lab_load").setText("0");
    // Runs last, because it looks up the rows added above to set their sliders.
    fill();
}

void SupportController::fill() {
    counts_.clear();
    for (const auto& [troopID, count] : BattleLogic::GetMaxArmy(limit()))
        if (count > 0) counts_[troopID] = count;
    // Goes through all idle troops, not just the chosen ones, so that a slider left over from an
    // earlier choice returns to 0.
    for (const auto& [troopID, total] : idle_)
        if (auto* row = list("list_heroes").find<MarchTroopCell>(fmt::format("troop_{}", troopID)))
            row->setSliderCount(counts_.contains(troopID) ? counts_.at(troopID) : 0);
    refreshTotals();
}

void SupportController::refreshTotals() {
    const Amount count = BattleLogic::GetArmyPeopleyCount(counts_);
    const double most = limit();
    label("lab_count").setText(convertkDecimalStyle(count));
    label("lab_limit").setText("/" + convertkDecimalStyle(static_cast<Amount>(most)));
    // Exactly the limit is allowed: with room for 3200, a count of 3200 is fine, while 3201 or 0
    // turns the number red and disables sending.
    const bool wrong = count == 0 || static_cast<double>(count) > most;
    label("lab_count").setColor(wrong ? Color(240, 112, 94) : Color(255, 255, 255));
    label("lab_time")
        .setText(getTimeStringBySeconds(BattleLogic::GetMoveTime(std::nullopt, target(), param_.mtype)));
    button("btn_send").setButtonEnabled(!wrong && BattleLogic::CheckMoveTime(target(), param_.mtype));
}

void SupportController::send() {
    if (counts_.empty()) return;
    playSoundDeffect(Sound::EXPEDITION);
    Expedition order{.troop = counts_, .targetPos = target(), .cate = param_.mtype};
    // Only help for a known city names the player and the city. Any other order carries declareID,
    // which stays absent if the caller gave none.
    if (param_.mtype == BattleQueue_Help && param_.targetCity) {
        order.playerID = param_.targetCity->playerid();
        order.cityID = idPair(param_.targetCity->cityid());
    } else {
        order.declareID = param_.declareID;
    }
    sharedMgr<ArmyMgr>().ReqToBattle(order);
    sharedMgr<DataAnalysisMgr>().BattleToBlockData(param_.mtype, std::nullopt);
    awaiting_ = true;
}

}  // namespace lantern
