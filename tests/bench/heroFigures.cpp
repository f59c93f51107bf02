#include <algorithm>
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
constexpr int manyCards = 500;
constexpr int framesScrolled = 60;
constexpr double step = 20;
constexpr double sameWithinNoise = 1.1;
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

/// The frames from a change of the bag until the list is built again.
double costOfChange(Session& session, const std::function<void()>& change,
                    const std::function<bool()>& done) {
    double cost = 0;
    change();
    for (int frame = 0; frame < 60 && !done(); ++frame)
        cost += showFrame(session).beforeRasterising;
    return cost;
}

/// Opening a screen of cards, a frame of scrolling down its list, and building the list again on a change.
ListCost costOfCards(Session& session, const std::function<void()>& open, const std::string& listName,
                     const std::function<void()>& change, const std::function<bool()>& changed) {
    ListCost cost{.opening = showFrame(session, open).beforeRasterising};
    session.wait(1);
    auto* list = engine().runningScene()->find<UIListViewEx>(listName);
    for (int frame = 0; frame < framesScrolled; ++frame)
        cost.scrolling += showFrame(session, [list] { list->setScrollOffset(list->scrollOffset() + step); })
                              .beforeRasterising /
                          framesScrolled;
    cost.rebuilding = costOfChange(session, change, changed);
    closeAll();
    session.wait(1);
    return cost;
}

std::optional<IdPair> wornHelmet(IdPair hero) {
    const HeroItem* item = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    if (!item || item->equipSlot().empty() || item->equipSlot().front().ObjectID == 0) return std::nullopt;
    return item->equipSlot().front();
}

/// The head place of the first hero: a helmet given, and then taken, changes the cards.
ListCost costOfHeroEquipment(Session& session) {
    const IdPair hero = sharedMgr<HeroMgr>().GetSelfHeroItemList().front()->id();
    const auto count = [] { return HeroLogic::GetEquipList(headSlot).size(); };
    const std::size_t before = count();
    const ListCost cost = costOfCards(
        session,
        [hero] {
            openScreen(EquipInfoRoute{hero, wornHelmet(hero), headSlot});
        },
        "list_cards", [&session] { session.shell().sandbox()->give(helmet, 1); },
        [&] { return count() != before; });
    session.shell().sandbox()->give(helmet, -1);
    session.waitFor([&] { return count() == before; }, 5);
    return cost;
}

/// The smithy's list of every card: a gem bought changes the bag.
ListCost costOfEquipmentList(Session& session) {
    const auto gemCount = [] { return sharedMgr<BagMgr>().GetCountByOID(gem); };
    const Amount before = gemCount();
    return costOfCards(
        session, [] { openScreen(ObjListRoute{objectCateID::EQUIPMENT}); }, "list_objects",
        [&session] { session.shell().sandbox()->give(gem, 1); }, [&] { return gemCount() != before; });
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

void printList(const std::string& what, std::size_t few, std::size_t many, const ListCost& fewCost,
               const ListCost& manyCost) {
    print({"Opening " + what + " with " + std::to_string(few) + " cards, before rasterising", fewCost.opening,
           "ms"});
    print({"  with " + std::to_string(many) + ", as a multiple of that", manyCost.opening / fewCost.opening,
           "", sameWithinNoise});
    print({"  a frame of scrolling it, as a multiple", manyCost.scrolling / fewCost.scrolling, "",
           sameWithinNoise});
    print({"  building it again on a change, as a multiple", manyCost.rebuilding / fewCost.rebuilding, "",
           sameWithinNoise});
}

}  // namespace

void measureHeroCards(Session& session) {
    const int held = static_cast<int>(HeroLogic::GetEquipList(headSlot).size());
    Costs few = costsWith(session, fewCards);
    Costs many = costsWith(session, manyCards);
    for (int turn = 1; turn < 3; ++turn) {
        few = cheaper(few, costsWith(session, fewCards));
        many = cheaper(many, costsWith(session, manyCards));
    }
    holdHelmets(session, held);
    printList("a hero's head place", fewCards, manyCards, few.heroEquipment, many.heroEquipment);
    printList("the smithy's equipment list", few.cards, many.cards, few.equipmentList, many.equipmentList);
    print({"A hero's page turn with " + std::to_string(few.cards) + " cards, before rasterising",
           few.turn.turning, "ms"});
    print({"  with " + std::to_string(many.cards) + ", as a multiple of that",
           many.turn.turning / few.turn.turning, "", sameWithinNoise});
    print({"  its dearest frame of the slide", many.turn.dearestSlideFrame, "ms", 2});
}

}  // namespace lantern::bench
