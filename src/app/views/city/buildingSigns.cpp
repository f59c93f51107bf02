/*
 * Adds the moving signs by which a building calls for the player. addBuildingSign chooses by the
 * building's type between a badge, the goblin and the coins. Each of these makes a closure that
 * reads the managers afresh and sets the sign to match, runs it once, and then ties it to the
 * events that can change the answer. The closures keep no state of their own, so they may run at
 * any time and in any order.
 */
#include "app/views/city/buildingSigns.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/troop/HospitalLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/roulette/RouletteEvents.h"
#include "app/models/roulette/RouletteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/troop/TroopEvents.h"
#include "app/util/view/effects.h"
#include "app/util/view/holdings.h"
#include "app/views/city/BuildingModel.h"
#include "engine/Armature.h"
#include "engine/FrameAnimation.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using namespace ViewEventEnum;

constexpr double badgeInterval = 10;
constexpr Vec2 badgeOffset{-50, 0};
constexpr double goblinTurnSeconds = 5;
constexpr Vec2 coinsPlace{0, 80};
constexpr int coinFrames = 24;
constexpr double coinFrameSeconds = 1.0 / 30;
constexpr double coinInterval = 2;

/// Shows while the building's queue is free and there is work that it could take on.
struct Badge {
    int buildID;
    std::string_view animation;
    QueueType queueType;
    // Types that give no test of their own, the institute and the barracks, call whenever their
    // queue is free.
    bool (*hasWork)() = [] { return true; };
};

constexpr std::array<Badge, 4> badges{{
    {Build_Institute, "status_tech", QueueType::TechProQue},
    {Build_Barrack, "status_draft", QueueType::ArmyProQue},
    {Build_Smithy, "status_forging", QueueType::EquipMergeProQue, EquipGemLogic::GetCanEquip},
    {Build_Hospital, "status_heal", QueueType::CureProQue,
     [] { return HospitalLogic::GetHospitalInfo().InjuredCount > 0; }},
}};

/// Signs are placed from the building's origin, which is not the model's.
Vec2 inModel(const BuildingModel& model, Vec2 fromBuilding) {
    // A point at (0, 80) from the building, with the model at (10, 30), becomes (-10, 50) in the
    // model.
    return fromBuilding - model.position();
}

void addBadge(BuildingModel& model, const Badge& kind) {
    const std::string name(kind.animation);
    auto& badge = model.add<Armature>(name + ".json");
    badge.setName(name);
    badge.align(anchor::topRight, inModel(model, model.widget("img_zhuangtai").position() + badgeOffset));

    // Both references outlast the closure's use: the badge holds the subscriptions itself, and
    // kind must be an entry of the constant table, not a temporary.
    const auto refresh = [&badge, &kind] {
        const bool calls = QueueLogic::CheckQueue(kind.queueType) && kind.hasWork();
        badge.setVisible(calls);
        if (calls) badge.play(kind.animation);
    };
    refresh();
    // The queue's events tell nothing of a change in hasWork alone, so the timer looks again every
    // ten seconds.
    badge.every(badgeInterval, refresh);
    badge.keep(followQueue(kind.queueType, refresh));
    // Healed troops change the injured count, which decides whether the hospital calls.
    if (kind.buildID == Build_Hospital)
        badge.listen(gViewEvent(), [refresh](const event_troop_cure_back&) { refresh(); });
}

bool goblinHasSomething() {
    // A shop counts only if it is open and its item limit number is not zero.
    const auto isStocked = [](int shopID) {
        const auto& shops = sharedMgr<ShopMgr>();
        return shops.GetShopOpen(shopID) && shops.GetShopItemLimitnum(shopID);
    };
    return sharedMgr<PlayerMgr>().CheckCanCheckIn(DailyLoginCate::DailyLogin_Bonus) ||
           sharedMgr<RouletteMgr>().checkGoblinSign() ||
           std::ranges::any_of(ShopMgr::getRevengeShopidList(), isStocked);
}

void addGoblin(BuildingModel& model) {
    const auto goblinBack = [&wheel = model.widget("img_goblin"), &sparkle = model.widget("lizi_goblin")] {
        const bool lively = goblinHasSomething();
        sparkle.setVisible(lively);
        if (!lively) return wheel.stopAllActions();
        // The events come again and again while the wheel turns, so a new spin starts only when
        // none is running.
        if (!wheel.hasActions()) spin(wheel, goblinTurnSeconds);
    };
    goblinBack();
    // One source for each thing that goblinHasSomething asks about: the daily login, the roulette
    // and the shops, and then the amount of chips held.
    model.listen(gViewEvent(), [goblinBack](const event_dailylogindata_success&) { goblinBack(); });
    model.listen(gViewEvent(), [goblinBack](const event_roulettedata_success&) { goblinBack(); });
    model.listen(sharedMgr<ShopMgr>(), [goblinBack](const ShopEvent&) { goblinBack(); });
    model.keep(followAmount(objectCateID::CHIP_COIN, goblinBack));
}

void addCoins(BuildingModel& model, IdPair mine) {
    auto& coins = model.add<Sprite>();
    coins.setName("coins");
    coins.setPosition(inModel(model, coinsPlace));

    const auto refreshResource = [&coins, mine] {
        if (!checkGoldCount(mine)) {
            // Stopping can fall in the middle of a burst, before its own hide() has run, so the
            // sprite is hidden here too.
            coins.stopAllActions();
            coins.setVisible(false);
        } else if (!coins.hasActions()) {
            const Action burst = animate({numberedFrames("jinbi", coinFrames), coinFrameSeconds});
            // The burst takes 24 / 30 = 0.8 seconds and the delay beside it 2, so the coins are
            // gone for about 1.2 seconds of each round.
            coins.runAction(forever(together(sequence(show(), burst, hide()), delay(coinInterval))));
        }
    };
    refreshResource();
    auto& cities = sharedMgr<CityMgr>();
    coins.listen(cities, [refreshResource](const BuildingEvent&) { refreshResource(); });
    // The ID is read once, so this subscription stays with the city that is current now.
    const IdPair city = cities.GetCurrentCityID();
    coins.keep(cities.addObjectIDEventListener(
        city.ObjectID, city.PrivateID, [refreshResource](const CityDataEvent&) { refreshResource(); }));
}

}  // namespace

// A type without a sign passes through all three tests and the model stays as it is.
void addBuildingSign(BuildingModel& model, IdPair building) {
    const auto badge = std::ranges::find(badges, building.ObjectID, &Badge::buildID);
    if (badge != badges.end()) addBadge(model, *badge);
    if (building.ObjectID == Build_GoblinShop) addGoblin(model);
    if (building.ObjectID == Build_Gold) addCoins(model, building);
}

bool checkGoldCount(IdPair building) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // The type is tested before the amount is asked for. Holding exactly the threshold is enough,
    // and without a current city the answer is false.
    return city && building.ObjectID == Build_Gold &&
           city->GetBuildingResource(building, objectCateID::GOLD) >= WholeDefine::GetGoldCount;
}

}  // namespace lantern
