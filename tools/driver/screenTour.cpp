/*
 * Builds a list of named screens, each paired with a function that opens it, and provides the
 * means to open one and to clear everything away again. Building the list opens nothing: the
 * routes and ids are stored in the closures, and navigation happens when `open` calls one. The
 * list depends on the player's present state, since hero, offer, player and building ids are read
 * from the managers while it is built. Calling `closeAll` between two screens brings the scene
 * back to the main screen, so that one does not lie over the next.
 */
#include "tools/driver/screenTour.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/goblin/ExchangeShopController.h"
#include "app/controllers/goblin/RevengeShopController.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/research/ResearchScreens.h"
#include "app/controllers/roulette/RouletteScreens.h"
#include "app/controllers/share/ShareScreens.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/controllers/vip/VipScreens.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/guide/DialogueLayer.h"
#include "app/views/task/LimitedChallengeLayer.h"

namespace lantern::driver {
namespace {

// The route is captured by value, so the entry stays usable after the temporary passed in is gone,
// and can be opened more than once. What `openScreen` returns becomes the entry's success flag.
template <class Route>
Screen at(std::string name, Route route) {
    return {std::move(name), [route] { return openScreen(route); }};
}

// Adds one entry for each building type, not for each building: `insert` reports true only the
// first time an `ObjectID` turns up. With three buildings of type 5 and one of type 8, the tour
// gains "building 5" and "building 8", and the first of the three in the list's order stands for
// its type. `bind_front` copies the id, so the entry doesn't refer back into the building list.
void addBuildingScreens(std::vector<Screen>& tour) {
    std::set<int> types;
    for (const auto& [id, building] : sharedMgr<CityMgr>().GetCurrentCityItem()->BuildingList())
        if (types.insert(id.ObjectID).second)
            tour.push_back(
                {fmt::format("building {}", id.ObjectID), std::bind_front(openBuildingScreen, id)});
}

// For controllers that are pushed directly instead of reached through a route. A null result from
// `pushScreen` counts as not opened.
template <class Controller>
Screen pushed(std::string name, int managerID) {
    return {std::move(name), [managerID] { return pushScreen<Controller>(managerID) != nullptr; }};
}

}  // namespace

std::vector<Screen> screenTour() {
    constexpr int firstFieldPlot = 2001;
    // Read once and shared by all the hero entries, so they show the same hero. This takes the
    // first element, as the offer entry below does with the recharge list, so both lists must be
    // filled before the tour is built.
    const IdPair hero = sharedMgr<HeroMgr>().GetSelfHeroItemList().at(0)->id();
    std::vector<Screen> tour{
        at("items", ShopBagRoute{}),
        at("buffs", BuffShopRoute{}),
        at("resource packs", ResourceGetRoute{}),
        at("shop", PropGetRoute{}),
        at("to-do list", ToDoRoute{}),
        at("new name", ChangeNameRoute{}),
        at("new building", BuildingBuildRoute{Build_Cate::Build_Farm, firstFieldPlot}),
        at("castle levels", BuildingInfoRoute{Build_Cate::Build_Castle}),
        at("hero properties", HeroInfoRoute{hero}),
        at("combat research", CombatTechRoute{}),
        at("trap research", WallTrapsTechRoute{}),
        at("economy research", EconomicsTechRoute{}),
        at("commander skills", CommanderTechRoute{hero}),
        at("aedile skills", AedilesTechRoute{hero}),
        at("vindicator skills", VindicatorTechRoute{hero}),
        at("more", MoreHelpRoute{}),
        at("own profile", PlayerInfoRoute{sharedMgr<PlayerMgr>().GetPlayerid()}),
        at("boosts", GainRoute{}),
        at("avatars", SetIconRoute{}),
        at("rankings", RankRoute{}),
        at("settings", SettingRoute{}),
        at("black list", BlackListRoute{}),
        at("daily bonus", BonusRoute{}),
        at("goblin's wheel", RouletteRoute{}),
        pushed<ExchangeShopController>("goblin exchange", objectCateID::GOBLIN_SHOP_ITEM),
        pushed<RevengeShopController>("revenge shop", objectCateID::PVPLOST_SHOP_ITEM),
        at("alliance help", AllianceHelpRoute{}),
        at("alliance gifts", AllianceGiftRoute{}),
        at("alliance statistics", AlianceStaAndPropertyRoute{}),
        at("alliance shops", AllianceShopListRoute{}),
        at("reinforcing allies", AllianceSupportRoute{}),
        at("gold offers", FirstPayRoute{}),
        at("an offer", RechargeCellRoute{sharedMgr<RechargeMgr>().GetRechargeList().at(0).data.id()}),
        at("gold packages", RechargeWinRoute{}),
        at("VIP", VIPRoute{}),
        at("VIP level", VIPLVDetailRoute{7}),
        at("events", ActivityViewRoute{}),
        at("personal event", ActivityPersonalRoute{1}),
        at("alliance event", ActivityAllianceRoute{1}),
        at("alliance", AllianceViewRoute{}),
        at("own alliance's page", AllianceInfoRoute{}),
        at("alliance members", AllianceMemberRoute{}),
        at("alliance board", AllianceReviewRoute{}),
        at("kingdom chat", ChatRoute{}),
        at("alliance chat", ChatRoute{ChatType::UNION_CHAT}),
        at("mail", MailRoute{}),
        at("new mail", MailSendRoute{}),
        at("quests", TaskViewRoute{}),
        at("empire tasks", MainTaskRoute{}),
        at("daily quests", QuestListRoute{objectCateID::DAILY_TASK}),
        at("heroes", HeroViewRoute{}),
        at("hero skills", HeroSkillRoute{hero}),
        at("equipment place", EquipInfoRoute{hero}),
        at("forging", CraftRoute{}),
        at("recipe book", EquipRecipesRoute{}),
        at("weapon recipes", RecipesRoute{}),
        at("gem combining", CombineRoute{objectCateID::GEM}),
        at("equipment owned", ObjListRoute{objectCateID::EQUIPMENT}),
        at("prayer", PrayRoute{}),
        at("sharing", ShareRoute{}),
        at("invitation code", InvitationCodeRoute{}),
        at("binding an email", BundingEmailRoute{}),
        at("armies", ArmyListRoute{}),
        at("favourite sites", CollectViewRoute{}),
    };
    // Building entries come last, after the fixed ones, and their number varies with the city.
    addBuildingScreens(tour);
    return tour;
}

// The name goes into the message, as in "mail does not open", so a failure during a long tour
// tells which entry it was. Exceptions thrown by the opener itself pass through unchanged.
void open(const Screen& screen) {
    if (!screen.open()) throw std::runtime_error(screen.name + " does not open");
}

void closeAll() {
    // Searches afresh after each removal instead of walking a list, so stacked windows go one by
    // one. The loop ends when none is found, which relies on `removeSelf` taking the window out of
    // the search at once.
    while (WindowBase* window = findOnScene<WindowBase>())
        window->removeSelf();
    // The advisor's reminder comes after a while in the city, and what lies beneath it waits for it to go.
    while (DialogueLayer* dialogue = findOnScene<DialogueLayer>())
        dialogue->dismiss();
    while (LimitedChallengeLayer* challenges = findOnScene<LimitedChallengeLayer>())
        challenges->removeSelf();
    // Runs after the layers above are gone, and leaves the main screen as the starting point for
    // the next entry.
    popToMain();
}

}  // namespace lantern::driver
