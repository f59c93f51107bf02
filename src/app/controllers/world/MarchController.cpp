/*
 * Chooses a hero and troops for one march, holds them against the limits and sends them. March is
 * the way in: it asks BattleLogic, then pushes the screen, offers to drop the protection or shows
 * the refusal. The shared state is hero_ and counts_: showLists derives the visible panels from
 * it, refreshTotals and refreshTime the numbers. Choosing a hero, filling and moving a slider
 * change that state and then refresh. send hands it to ArmyMgr according to the march kind, clears
 * it and closes the screen.
 */
#include "app/controllers/world/MarchController.h"

#include <algorithm>
#include <cmath>

#include "app/constant/Sound.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/hero/HeroEvents.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/models/troop/TroopEvents.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/world/MarchHeroCell.h"
#include "app/views/world/MarchTroopCell.h"
#include "app/views/world/WorldMapViewEvents.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int barracksType = 20002;
constexpr int sendGuideStep = 8;
constexpr double goldLoadDivisor = 1000;

bool isGoldTile(const MarchParam& param) {
    if (!param.blockData) return false;
    const int block = param.blockData->GetBlockID();
    // Both ends belong to the range: 30331, 30332 and 30333 match, 30334 does not.
    return block >= 30331 && block <= 30333;
}

/// Whether any buff the server last listed grants the new player's protection.
bool isNewPlayerProtected() {
    const auto& buffs = sharedMgr<BuffMgr>().GetBuffList();
    // Without a buff list the answer is no, and March falls back to the plain refusal.
    if (!buffs) return false;
    for (const auto& buff : buffs->bufflist())
        for (const auto& property : buff.addproperty())
            if (property.addpropertyid() == static_cast<int>(ProtectState::NewProtect)) return true;
    return false;
}

void dropProtectionAndGo(const MarchParam& param) {
    sharedMgr<BuffMgr>().DeleteProtect();
    // Pushes the screen directly and not through March, so the march rules are not asked a second
    // time.
    pushScreen<MarchController>(param);
    // The event needs the city's own point on the map. If the city or the point is not found, the
    // march screen is still pushed and just the event is left out.
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return;
    if (const auto own = sharedMgr<WorldMapMgr>().findPointData(worldPoint(city->mapBlock().posinfo())))
        gViewEvent().dispatch(ViewEventEnum::event_delete_new_protect{own});
}

}  // namespace

MarchController::MarchController(MarchParam param)
    : SimpleControllerBase("chu_zheng_ye_mian.json"), param_(std::move(param)) {}

void MarchController::March(MarchParam param) {
    // The message of a refusal is compared below with the translated protection tip, so the offer
    // to give up protection appears only if both are the same text.
    const BattleCheck check = BattleLogic::CheckCanBattle(param.point, param.mType);
    if (check.allowed) {
        pushScreen<MarchController>(std::move(param));
        return;
    }
    // Only the player's own protection may be given up to go on.
    if (check.message == i18n("tip_my_protection") && isNewPlayerProtected()) {
        // The callback takes over param, because it runs after this call has returned.
        ErrHandle::SureTip({.content = i18n("tip_my_deleteprotection"),
                            .rBtnCallback = [param = std::move(param)] { dropProtectionAndGo(param); }});
        return;
    }
    ErrHandle::PopupTip({.content = check.message});
}

void MarchController::viewDidLoad() {
    setName("MarchController");
    setTitle(i18n("march_go"));
    onClick(button("btn_fill"), [this] { fill(); });
    onClick(button("btn_send"), [this] { send(); });
    onClick(button("btn_to_barrack"), [] { openBuildingLayerByObjID(barracksType); });
    listen(sharedMgr<HeroMgr>(), [this](const HeroEvent&) { showLists(); });
    listen(sharedMgr<BarracksMgr>(), [this](const TroopEvent&) { showLists(); });
    openScreen(GuideTargetRoute{guideID::op_Gather, sendGuideStep, weak<Node>(button("btn_send")),
                                [this] { send(); }});

    showLists();
    refreshTotals();
    refreshTime();
    // With a single idle hero there is nothing to choose, so the army is filled in at once. With
    // two or more, the hero list stays open.
    if (BattleLogic::GetCurCityIdleHeroList().size() == 1 && !BattleLogic::GetCutCityIdleTroop().empty())
        fill();
}

void MarchController::showLists() {
    // Exactly one of the four parts below is visible. A missing hero comes first, then missing
    // troops; with both at hand, hero_ decides between the hero list and the troop panel.
    const bool heroes = !BattleLogic::GetCurCityIdleHeroList().empty();
    const bool troops = !BattleLogic::GetCutCityIdleTroop().empty();
    label("lab_no_hero").setVisible(!heroes);
    widget("panel_no_troop").setVisible(heroes && !troops);
    button("btn_fill").setButtonEnabled(heroes && troops);
    widget("list_heroes").setVisible(heroes && troops && !hero_);
    widget("panel_troops").setVisible(heroes && troops && hero_);
    if (!heroes || !troops) return;
    if (hero_)
        showTroopView();
    else
        showHeroList();
}

void MarchController::showHeroList() {
    UIListView& rows = list("list_heroes");
    rows.removeAllItems();
    for (const HeroItem* hero : BattleLogic::GetCurCityIdleHeroList())
        rows.addRow<MarchHeroCell>(*hero, false, [this](IdPair chosen) { chooseHero(chosen); });
}

void MarchController::showTroopView() {
    Node& heroPlace = widget("panel_hero");
    heroPlace.removeAllChildren();
    if (const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(*hero_))
        heroPlace.addChild(make<MarchHeroCell>(*hero, true, [this](IdPair) { dropHero(); }));

    const Amounts idle = BattleLogic::GetCutCityIdleTroop();
    UIListView& rows = list("list_troops");
    rows.removeAllItems();
    for (const auto& [troopID, total] : idle) {
        auto& row = rows.addRow<MarchTroopCell>(troopID, total,
                                                [this](int troop, Amount count) { setCount(troop, count); });
        // A count chosen before the barracks changed stays, within what is idle now.
        if (const auto chosen = counts_.find(troopID); chosen != counts_.end()) {
            // For example, 500 chosen with 300 idle now become 300.
            chosen->second = std::min(chosen->second, total);
            row.setSliderCount(chosen->second);
        }
    }
    // Keeps the rule that counts_ holds positive counts only, which setCount and fill keep as
    // well. send relies on it when it takes an empty counts_ to mean that no troops are chosen.
    std::erase_if(counts_,
                  [&idle](const auto& entry) { return !idle.contains(entry.first) || entry.second <= 0; });
    refreshTotals();
}

void MarchController::chooseHero(IdPair hero) {
    // A time equal to the limit passes: with a limit of 600 seconds, 600 is accepted and 601
    // refused. A refusal also drops the hero chosen before.
    if (param_.moveTime && BattleLogic::GetMoveTime(hero, param_.point, param_.mType) > *param_.moveTime) {
        ErrHandle::PopupTip({.content = i18n("tip_over_limit_distance")});
        return dropHero();
    }
    hero_ = hero;
    counts_.clear();
    showLists();
    refreshTime();
    // hero_ is already set here, so fill asks for troops for this hero and does not leave the
    // choice of hero to BattleLogic.
    fill();
}

void MarchController::dropHero() {
    hero_.reset();
    counts_.clear();
    showLists();
    // Called here because showLists reaches refreshTotals only by way of showTroopView, which
    // needs a hero.
    refreshTotals();
    refreshTime();
}

void MarchController::fill() {
    // Without a chosen hero, null goes in and the returned army names the hero. That is why the
    // march time is tested again below, on the hero of the result.
    const HeroItem* chosen = hero_ ? sharedMgr<HeroMgr>().GetHeroItemByID(*hero_) : nullptr;
    const auto army = BattleLogic::GetMaxArmyList(chosen, param_.maxCount);
    // If no army can be formed, the present choice stays untouched.
    if (!army || !army->hero) return;
    if (param_.moveTime &&
        BattleLogic::GetMoveTime(army->hero->id(), param_.point, param_.mType) > *param_.moveTime) {
        ErrHandle::PopupTip({.content = i18n("tip_over_limit_distance")});
        return dropHero();
    }
    hero_ = army->hero->id();
    counts_.clear();
    for (const auto& [troopID, count] : army->troops)
        if (count > 0) counts_[troopID] = count;
    // showTroopView sets the sliders from counts_, so the new counts must be in place first. It
    // also refreshes the totals, which leaves only the time to do.
    showLists();
    refreshTime();
}

void MarchController::setCount(int troopID, Amount count) {
    if (count <= 0)
        counts_.erase(troopID);
    else
        counts_[troopID] = count;
    // Only the totals are refreshed: showLists would remove all the rows, among them the one whose
    // callback is running.
    refreshTotals();
}

void MarchController::refreshTotals() {
    const Amount count = BattleLogic::GetArmyPeopleyCount(counts_);
    double limit = hero_ ? BattleLogic::GetCurCityBattlePeopleLimit(hero_) : 0;
    // A caller's limit of 1000 cuts a hero's 1200.5 to 1000, and a negative one counts as 0.
    // Rounding down then gives whole soldiers: 1200.5 alone would allow 1200.
    if (param_.maxCount) limit = std::min(limit, static_cast<double>(std::max<Amount>(0, *param_.maxCount)));
    limit = std::floor(limit);
    double load = hero_ ? BattleLogic::GetArmyLoadLimit(hero_, counts_) : 0;
    // On a gold tile the load is divided by 1000 and then rounded down: 2500 is shown as 2, while
    // 999 becomes 0 and so disables the send button below.
    if (isGoldTile(param_)) load /= goldLoadDivisor;
    load = std::floor(load);

    label("lab_count").setText(convertkDecimalStyle(count));
    label("lab_limit").setText("/" + convertkDecimalStyle(static_cast<Amount>(limit)));
    label("lab_load").setText(convertkDecimalStyle(static_cast<Amount>(load)));
    const bool over = static_cast<double>(count) > limit;
    label("lab_count").setColor(over ? Color(240, 112, 94) : Color(255, 255, 255));
    // A load of 0 disables the button and changes its label; too many soldiers disable it and
    // recolour the count.
    const bool ready = hero_ && load > 0 && !over;
    button("btn_send").setButtonEnabled(ready);
    button("btn_send").setButtonLabelString(i18n(load > 0 ? "march_go" : "army_not_enough_tip"));
}

void MarchController::refreshTime() {
    const double seconds = hero_ ? BattleLogic::GetMoveTime(hero_, param_.point, param_.mType) : 0;
    label("lab_time").setText(getTimeStringBySeconds(seconds));
}

void MarchController::send() {
    // The guide is also handed send as an action, so a missing hero or missing troops are turned
    // away here and not just by the state of the button.
    if (!hero_ || counts_.empty()) return;
    playSoundDeffect(Sound::EXPEDITION);
    auto& armies = sharedMgr<ArmyMgr>();
    switch (param_.mType) {
        case BattleQueue_Cate::BattleQueue_Battle:
            armies.ReqToBattle({.heroID = hero_, .troop = counts_, .targetPos = param_.point});
            break;
        case BattleQueue_Cate::BattleQueue_AllianceBattle:
            // A rally without a gathering time is sent with 0.
            armies.ReqAllianceDecBattle(*hero_, counts_, param_.point, param_.time.value_or(0));
            break;
        case BattleQueue_Cate::BattleQueue_AllianceHelp:
            armies.ReqToBattle({.heroID = hero_,
                                .troop = counts_,
                                .targetPos = param_.point,
                                .cate = BattleQueue_Cate::BattleQueue_AllianceHelp,
                                .declareID = param_.declareID});
            break;
        // For any other kind no request is made, and the screen stays open with its choice.
        default: return;
    }
    // Reached only after one of the requests above; without block data the target is passed as
    // empty.
    sharedMgr<DataAnalysisMgr>().BattleToBlockData(
        param_.mType, param_.blockData ? std::optional(param_.blockData->asMarchTarget()) : std::nullopt);
    // With the choice cleared, a further call of send stops at its first check and does not send
    // the march twice.
    hero_.reset();
    counts_.clear();
    close();
}

}  // namespace lantern
