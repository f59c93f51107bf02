#include <algorithm>
#include <limits>
#include <string>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIPushButton.h"
#include "sandbox/Sandbox.h"
#include "shell/Shell.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tests/bench/screenTour.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

using driver::Session;

constexpr int fewCards = 5;
/// Enough for either list to fill its view and the rows kept beyond it, and to scroll the whole way, as 500
/// do. Five fill neither, so against five a list of 500 shows what a full view costs, not what its length
/// costs.
constexpr int fullCards = 60;
constexpr int manyCards = 500;
/// Changes of the bag timed on each list. A frame that falls on the sandbox's turn of the clock carries the
/// server's work as well, so the cheapest counts.
constexpr int changesTimed = 3;
constexpr int framesScrolled = 60;
constexpr double step = 20;
/// The card lists are held closer than other lists.
constexpr double cardsWithinNoise = 1.1;
/// A helmet, which fits the head place, and a gem for a change of the bag.
constexpr int helmet = 1100000;
constexpr int headSlot = 1;
constexpr int gem = 75000;
/// Longer than a page turn's slide.
constexpr double slideSeconds = 0.8;

/// Spare helmets are given or taken until the head place fits `count` cards.
void holdHelmets(Session& session, int count) {
    const auto fitting = static_cast<int>(HeroLogic::GetEquipList(headSlot).size());
    if (count != fitting) session.shell().sandbox()->give(helmet, count - fitting);
    session.waitFor([count] { return static_cast<int>(HeroLogic::GetEquipList(headSlot).size()) == count; },
                    5);
    // The last card counted is not the last notice of the gift: the rest arrive before anything is timed.
    session.wait(1);
}

struct ListCost {
    double opening = 0;
    double scrolling = 0;
    double rebuilding = 0;
};

ListCost cheaper(const ListCost& one, const ListCost& other) {
    return {std::min(one.opening, other.opening), std::min(one.scrolling, other.scrolling),
            std::min(one.rebuilding, other.rebuilding)};
}

/// The frames from a change of the bag until the list is built again, the cheapest of a few changes.
double costOfChanges(Session& session, const std::function<void()>& change,
                     const std::function<Amount()>& count) {
    double cheapest = std::numeric_limits<double>::max();
    for (int time = 0; time < changesTimed; ++time) {
        const Amount before = count();
        double cost = 0;
        change();
        for (int frame = 0; frame < 60 && count() == before; ++frame)
            cost += showFrame(session).beforeRasterising;
        cheapest = std::min(cheapest, cost);
        session.wait(1);
    }
    return cheapest;
}

/// Opening a screen of cards, a frame of scrolling down its list, and building the list again on changes.
ListCost costOfCards(Session& session, const std::function<void()>& open, const std::string& listName,
                     const std::function<void()>& change, const std::function<Amount()>& count) {
    ListCost cost{.opening = showFrame(session, open).beforeRasterising};
    session.wait(1);
    auto* list = engine().runningScene()->find<UIListViewEx>(listName);
    for (int frame = 0; frame < framesScrolled; ++frame)
        cost.scrolling += showFrame(session, [list] { list->setScrollOffset(list->scrollOffset() + step); })
                              .beforeRasterising /
                          framesScrolled;
    cost.rebuilding = costOfChanges(session, change, count);
    closeAll();
    session.wait(1);
    return cost;
}

std::optional<IdPair> wornHelmet(IdPair hero) {
    const HeroItem* item = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    if (!item || item->equipSlot().empty() || item->equipSlot().front().ObjectID == 0) return std::nullopt;
    return item->equipSlot().front();
}

/// The head place of the first hero: helmets given, and then taken, change the cards.
ListCost costOfHeroEquipment(Session& session) {
    const IdPair hero = sharedMgr<HeroMgr>().GetSelfHeroItemList().front()->id();
    const auto count = [] { return static_cast<Amount>(HeroLogic::GetEquipList(headSlot).size()); };
    const Amount before = count();
    const ListCost cost = costOfCards(
        session,
        [hero] {
            openScreen(EquipInfoRoute{hero, wornHelmet(hero), headSlot});
        },
        "list_cards", [&session] { session.shell().sandbox()->give(helmet, 1); }, count);
    session.shell().sandbox()->give(helmet, before - count());
    session.waitFor([&] { return count() == before; }, 5);
    return cost;
}

/// The smithy's list of every card: gems given, and then taken, change the bag.
ListCost costOfEquipmentList(Session& session) {
    const auto count = [] { return sharedMgr<BagMgr>().GetCountByOID(gem); };
    const Amount before = count();
    const ListCost cost = costOfCards(
        session, [] { openScreen(ObjListRoute{objectCateID::EQUIPMENT}); }, "list_objects",
        [&session] { session.shell().sandbox()->give(gem, 1); }, count);
    session.shell().sandbox()->give(gem, before - count());
    session.waitFor([&] { return count() == before; }, 5);
    return cost;
}

struct TurnCost {
    double turning = 0;
    double dearestSlideFrame = 0;
};

/// From the tap on the next arrow until the next hero's figure has slid in.
TurnCost costOfPageTurn(Session& session) {
    openScreen(HeroViewRoute{});
    session.wait(1);
    auto* next = engine().runningScene()->find<UIPushButton>("btn_nex");
    TurnCost cost{.turning = showFrame(session, [next] { next->dispatchClickEvent(); }).beforeRasterising};
    for (double slid = 0; slid < slideSeconds; slid += 1.0 / 60) {
        const double frame = showFrame(session).beforeRasterising;
        cost.turning += frame;
        cost.dearestSlideFrame = std::max(cost.dearestSlideFrame, frame);
    }
    closeAll();
    session.wait(1);
    return cost;
}

struct Costs {
    ListCost heroEquipment;
    ListCost equipmentList;
    TurnCost turn;
    /// All the player's cards, of which the head place fits some.
    std::size_t cards = 0;
};

Costs costsWith(Session& session, int helmets) {
    holdHelmets(session, helmets);
    return {costOfHeroEquipment(session), costOfEquipmentList(session), costOfPageTurn(session),
            sharedMgr<EquipCardMgr>().equiplist().size()};
}

Costs cheaper(const Costs& one, const Costs& other) {
    return {cheaper(one.heroEquipment, other.heroEquipment),
            cheaper(one.equipmentList, other.equipmentList),
            {std::min(one.turn.turning, other.turn.turning),
             std::min(one.turn.dearestSlideFrame, other.turn.dearestSlideFrame)},
            one.cards};
}

struct CardCounts {
    std::size_t few = 0;
    std::size_t full = 0;
    std::size_t many = 0;
};

void printList(const std::string& what, const CardCounts& cards, const ListCost& fewCost,
               const ListCost& fullCost, const ListCost& manyCost) {
    print({"Opening " + what + " with " + std::to_string(cards.few) + " cards, before rasterising",
           fewCost.opening, "ms"});
    print({"  with " + std::to_string(cards.full) + ", a full view, before rasterising", fullCost.opening,
           "ms"});
    print({"  with " + std::to_string(cards.many) + ", as a multiple of a full view",
           manyCost.opening / fullCost.opening, "", cardsWithinNoise});
    print({"  a frame of scrolling it, as a multiple", manyCost.scrolling / fullCost.scrolling, "",
           cardsWithinNoise});
    print({"  building it again on a change, as a multiple", manyCost.rebuilding / fullCost.rebuilding, "",
           cardsWithinNoise});
}

}  // namespace

void measureHeroCards(Session& session) {
    const int held = static_cast<int>(HeroLogic::GetEquipList(headSlot).size());
    Costs few = costsWith(session, fewCards);
    Costs full = costsWith(session, fullCards);
    Costs many = costsWith(session, manyCards);
    for (int turn = 1; turn < 3; ++turn) {
        few = cheaper(few, costsWith(session, fewCards));
        full = cheaper(full, costsWith(session, fullCards));
        many = cheaper(many, costsWith(session, manyCards));
    }
    holdHelmets(session, held);
    printList("a hero's head place", {fewCards, fullCards, manyCards}, few.heroEquipment, full.heroEquipment,
              many.heroEquipment);
    printList("the smithy's equipment list", {few.cards, full.cards, many.cards}, few.equipmentList,
              full.equipmentList, many.equipmentList);
    print({"A hero's page turn with " + std::to_string(full.cards) + " cards, before rasterising",
           full.turn.turning, "ms"});
    print({"  with " + std::to_string(many.cards) + ", as a multiple of that",
           many.turn.turning / full.turn.turning, "", cardsWithinNoise});
    print({"  its dearest frame of the slide", many.turn.dearestSlideFrame, "ms", 2});
}

}  // namespace lantern::bench
