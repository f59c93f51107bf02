/*
 * Shows the figures and bonuses of one troop kind and lets the player dismiss idle ones. The
 * constructor fills the fixed panels once, then connects the slider and the button, which share
 * `dismissCount_`. A dismissal goes to BarracksMgr, then to the listener, and then the window
 * closes.
 */
#include "app/views/troop/TroopInfoLayer.h"

#include <fmt/core.h>

#include <array>

#include "app/constant/PropertyAdditionID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/widgetArrays.h"
#include "app/views/troop/troopPanels.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

using namespace PropertyAdditionID;

constexpr int starPlaces = 4;

/// Attack, defence and health.
using BonusIDs = std::array<int, 3>;
// Index of defence in `BonusIDs`; the order of the ids in `bonusesOf` must match it.
constexpr std::size_t defencePlace = 1;

BonusIDs bonusesOf(TroopType type) {
    switch (type) {
        case TroopType::Infantry: return {InfantryAttack, InfantryDefense, TroopAndTrapHealth};
        case TroopType::Cavalry: return {CavalryAttack, CavalryDefense, TroopAndTrapHealth};
        case TroopType::Ranged: return {RangedAttack, RangedDefense, TroopAndTrapHealth};
        case TroopType::Siege: return {SiegeAttack, SiegeDefense, TroopAndTrapHealth};
        case TroopType::Trap: break;
    }
    // Traps leave the switch by `break` and get their ids here, as would a value outside the enum,
    // so the function returns on each path.
    return {TrapAttack, TrapDefense, TroopAndTrapHealth};
}

std::string bonusText(int additionID, double share) {
    return fmt::format("{} {}", objectName(additionID), convertPercent(share));
}

}  // namespace

TroopInfoLayer::TroopInfoLayer(int kind, std::function<void()> dismissListener)
    : WindowBase({.title = objectName(kind), .layout = "tan_tan_kuang_ren_wu.json"}),
      kind_(kind),
      dismissListener_(std::move(dismissListener)) {
    showTroopFacts(*this, kind);
    // The kind must have a row in TroopLT, since the result is dereferenced at once.
    const TroopRow& row = *lookup<TroopLT>().find(kind);
    showFigures(row);
    showBonuses(row);
    addHeroGains();

    slider("slider_dismiss").onSliderValueChanged([this](double percent) {
        // The idle count is read anew on each move, so the share is taken of the current stock: 50
        // percent of 400 gives 200.
        setDismissCount(Amount(double(idleCount()) * percent / 100));
    });
    onClick(button("btn_dismiss"), [this] { dismiss(); });
    // Starts at 0, which also disables the dismiss button until the slider moves.
    setDismissCount(0);
}

void TroopInfoLayer::showFigures(const TroopRow& row) {
    label("lab_own").setText(i18n("troop_lab_own", {{"value", convertkDecimalStyle(idleCount())}}));
    label("lab_power").setText(i18n("troop_lab_power", {{"value", row.Power}}));
    label("lab_load").setText(i18n("troop_lab_load", {{"value", row.Load}}));
    showStars("atk", row.AtkRank);
    showStars("def", row.DefRank);
    showStars("hp", row.HPRank);
    showStars("speed", row.SpeedRank);
}

void TroopInfoLayer::showStars(std::string_view figure, int rank) {
    const auto stars = getWidgetArray<Sprite>(*this, fmt::format("img_{}_", figure), starPlaces);
    // Ranks above 4 light all four stars, and a rank of 0 or less lights none.
    for (int place = 0; place < std::min(rank, starPlaces); ++place)
        stars[place]->setImage("star.png");
}

void TroopInfoLayer::showBonuses(const TroopRow& row) {
    const ResearchInstituteMgr& academy = sharedMgr<ResearchInstituteMgr>();
    Rates ofBarracks = BarracksLogic::GetBarrackPercentageList();
    const BonusIDs ids = bonusesOf(row.Cate);
    const auto lines = getWidgetArray<Label>(*this, "lab_buff_", 2 * int(ids.size()));

    for (std::size_t place = 0; place < ids.size(); ++place) {
        const int id = ids[place];
        // The academy also has a defence bonus shared by all classes, which is added to the
        // class's own: 0.10 and 0.05 show as one share of 0.15. The barracks' line gets no such
        // addition.
        const double ofAllClasses = place == defencePlace ? academy.GetPercentage(TroopAndTrapDefense) : 0;
        lines[place]->setText(bonusText(id, academy.GetPercentage(id) + ofAllClasses));
        lines[ids.size() + place]->setText(bonusText(id, ofBarracks[id]));
    }
}

void TroopInfoLayer::addHeroGains() {
    UIListView& bonuses = list("scroll_bonuses");
    // The gains may come back null, and then the list gets no further row.
    if (NodePtr gains = makeWidget(TroopGainsRoute{.troopID = kind_, .width = bonuses.size().width}))
        bonuses.insertRowView(std::move(gains));
    // Measured after the insertion, so that the height includes the new row.
    fitHeightOf(bonuses, bonuses.rowsLength());
}

// Sets the count, its label and the button together, so that they cannot disagree.
void TroopInfoLayer::setDismissCount(Amount count) {
    dismissCount_ = count;
    label("lab_dismiss_num").setText(convertkDecimalStyle(count));
    button("btn_dismiss").setButtonEnabled(count > 0);
}

void TroopInfoLayer::dismiss() {
    // Holds the rule here too, independently of the button's state.
    if (dismissCount_ <= 0) return;
    sharedMgr<BarracksMgr>().DismissTroop(kind_, dismissCount_);
    // The listener is optional, and it runs after the dismissal has been handed to BarracksMgr but
    // before the window closes.
    if (dismissListener_) dismissListener_();
    close();
}

Amount TroopInfoLayer::idleCount() const {
    return sharedMgr<BarracksMgr>().GetIdleTroopCount(kind_);
}

}  // namespace lantern
