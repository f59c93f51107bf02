#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIPushButton.h"
#include "sandbox/Sandbox.h"
#include "shell/Shell.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/screenTour.h"

namespace lantern::bench {
namespace {

using driver::closeAll;
using driver::Session;

constexpr int fewCards = 5;
/// Enough for either list to fill its view and the rows kept beyond it, and to scroll the whole way, as 500
/// do. Five fill neither, so against five a list of 500 shows what a full view costs, not what its length
/// costs.
constexpr int fullCards = 60;
constexpr int manyCards = 500;
/// In each round, each list is opened this often and changed this often. A frame that meets another
/// program's burst on a shared machine carries that as well, so each figure is the median of its samples,
/// the same for every case.
constexpr int opensTimed = 2;
constexpr int changesTimed = 5;
constexpr int framesScrolled = 60;
constexpr double step = 20;
/// The card lists are held closer than other lists.
constexpr double cardsWithinNoise = 1.1;
/// A helmet, which fits the head place and joins the smithy's list.
constexpr int helmet = 1100000;
constexpr int headSlot = 1;
/// Longer than a page turn's slide.
constexpr double slideSeconds = 0.8;

/// The game's own timers repeat within this: it lets go of unused pictures every 110 s, and of decoded pixels
/// beyond its budget every 10 s.
constexpr double timersCycle = 110;

/// Lets time pass, undrawn, until the next turn of the game's timers, so that every case meets them at the
/// same moments of its timed frames. A picture let go of is decoded again by the next frame that draws it,
/// and that frame would otherwise fall in one case and not in another.
void startTheCycle(Session& session) {
    const double now = engine().runtime().clock.now();
    session.skip(std::ceil(now / timersCycle) * timersCycle - now);
    session.wait(1);
}

/// Spare helmets are given or taken until the head place fits `count` cards.
void holdHelmets(Session& session, int count) {
    const auto fitting = static_cast<int>(HeroLogic::GetEquipList(headSlot).size());
    if (count != fitting) session.shell().sandbox()->give(helmet, count - fitting);
    session.waitFor([count] { return static_cast<int>(HeroLogic::GetEquipList(headSlot).size()) == count; },
                    5);
    // The last card counted is not the last notice of the gift: the rest arrive before anything is timed.
    session.wait(1);
}

/// Every frame timed of one list in one case and round.
struct ListSamples {
    std::vector<double> opening;
    /// The mean frame of each scroll down the list.
    std::vector<double> scrolling;
    /// The frames from a change of the cards until the list is built again.
    std::vector<double> rebuilding;
};

struct CardListCost {
    double opening = 0;
    double scrolling = 0;
    double rebuilding = 0;
};

CardListCost medians(const ListSamples& samples) {
    return {median(samples.opening), median(samples.scrolling), median(samples.rebuilding)};
}

/// The first change is not timed, as the first opening is not: it finds nothing ready that later ones find.
void timeChanges(Session& session, const std::function<void()>& change, const std::function<Amount()>& count,
                 std::vector<double>& samples) {
    for (int time = 0; time <= changesTimed; ++time) {
        waitForTheSecond(session);
        const Amount before = count();
        double cost = 0;
        change();
        for (int frame = 0; frame < 60 && count() == before; ++frame)
            cost += gameCost(showFrame(session));
        if (count() == before) throw std::runtime_error("a change of the cards never arrived");
        if (time > 0) samples.push_back(cost);
    }
}

/// Down the list and back up again.
double meanFrameOfScrolling(Session& session, const std::string& listName) {
    auto* list = engine().runningScene()->find<UIListViewEx>(listName);
    double cost = 0;
    for (const double by : {step, -step}) {
        for (int frame = 0; frame < framesScrolled; ++frame)
            cost += gameCost(
                showFrame(session, [list, by] { list->setScrollOffset(list->scrollOffset() + by); }));
    }
    return cost / (2 * framesScrolled);
}

/// Does untimed what is about to be timed. The game lets go of unused pictures every 110 s, and the case that
/// came next would carry their decoding, which has nothing to do with the number of cards: so every timed
/// frame finds the pictures and glyphs it draws ready, in every case.
void warmUp(Session& session, const std::function<void()>& open) {
    open();
    session.wait(1);
    closeAll();
    session.wait(1);
}

/// Leaves the screen open after the last time.
void timeOpenings(Session& session, const std::function<void()>& open, std::vector<double>& samples) {
    for (int time = 0; time < opensTimed; ++time) {
        if (time > 0) {
            closeAll();
            session.wait(1);
        }
        waitForTheSecond(session);
        samples.push_back(gameCost(showFrame(session, open)));
        session.wait(1);
    }
}

/// Opening a screen of cards a few times, scrolling down its list and up again, and building the list again
/// on changes.
void timeCards(Session& session, const std::function<void()>& open, const std::string& listName,
               const std::function<void()>& change, const std::function<Amount()>& count,
               ListSamples& samples) {
    warmUp(session, open);
    timeOpenings(session, open, samples.opening);
    waitForTheSecond(session);
    samples.scrolling.push_back(meanFrameOfScrolling(session, listName));
    timeChanges(session, change, count, samples.rebuilding);
    closeAll();
    session.wait(1);
}

std::optional<IdPair> wornHelmet(IdPair hero) {
    const HeroItem* item = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    if (!item || item->equipSlot().empty() || item->equipSlot().front().ObjectID == 0) return std::nullopt;
    return item->equipSlot().front();
}

/// How many heroes wear the card.
Amount wearersOf(IdPair card) {
    const EquipCardItem* item = sharedMgr<EquipCardMgr>().ownCard(card);
    return item ? static_cast<Amount>(item->belongList().size()) : 0;
}

/// The head place of the first hero: its helmet taken off, and then put on again, changes the cards. The
/// head place builds its cards again when one of them changes; a helmet given only joins the bag, and it
/// would time the gift's notice and no list.
void timeHeroEquipment(Session& session, ListSamples& samples) {
    const IdPair hero = sharedMgr<HeroMgr>().GetSelfHeroItemList().front()->id();
    const std::optional<IdPair> worn = wornHelmet(hero);
    if (!worn) throw std::runtime_error("the first hero wears no helmet to take off");
    const auto wearers = [card = *worn] { return wearersOf(card); };
    const auto takeOffOrPutOn = [hero, card = *worn] {
        EquipCardMgr& cards = sharedMgr<EquipCardMgr>();
        if (wearersOf(card) > 0)
            cards.UnloadEquip(hero, card, headSlot);
        else
            cards.WearEquip(hero, card, headSlot);
    };
    timeCards(
        session,
        [hero, worn] {
            openScreen(EquipInfoRoute{hero, worn, headSlot});
        },
        "list_cards", takeOffOrPutOn, wearers, samples);
    if (wearers() == 0) sharedMgr<EquipCardMgr>().WearEquip(hero, *worn, headSlot);
    session.waitFor([&] { return wearers() > 0; }, 5);
}

/// The smithy's list of every card: helmets given, and then taken, change it.
void timeEquipmentList(Session& session, ListSamples& samples) {
    const auto count = [] { return static_cast<Amount>(sharedMgr<EquipCardMgr>().equiplist().size()); };
    const Amount before = count();
    timeCards(
        session, [] { openScreen(ObjListRoute{objectCateID::EQUIPMENT}); }, "list_objects",
        [&session] { session.shell().sandbox()->give(helmet, 1); }, count, samples);
    session.shell().sandbox()->give(helmet, before - count());
    session.waitFor([&] { return count() == before; }, 5);
}

struct TurnSamples {
    /// From the tap on the next arrow until the next hero's figure has slid in.
    std::vector<double> turning;
    std::vector<double> dearestSlideFrame;
};

/// The hero screen at its first hero, and a tap on the next arrow that ends as the next hero has slid in. The
/// screen opens at the start of a second and the tap comes two seconds later, so that the screen's own
/// countdowns and those behind it meet the slide at the same moments in every case.
void turnPage(Session& session, const std::function<void(const FrameCost&)>& timed) {
    waitForTheSecond(session);
    openScreen(HeroViewRoute{});
    session.wait(1);
    auto* next = engine().runningScene()->find<UIPushButton>("btn_nex");
    waitForTheSecond(session);
    timed(showFrame(session, [next] { next->dispatchClickEvent(); }));
    for (double slid = 0; slid < slideSeconds; slid += 1.0 / 60)
        timed(showFrame(session));
    closeAll();
    session.wait(1);
}

void timePageTurn(Session& session, TurnSamples& samples) {
    turnPage(session, [](const FrameCost&) {});
    double turning = 0;
    double dearest = 0;
    bool tapped = false;
    turnPage(session, [&](const FrameCost& frame) {
        turning += gameCost(frame);
        // The tap's frame is not one of the slide's.
        if (std::exchange(tapped, true)) dearest = std::max(dearest, gameCost(frame));
    });
    samples.turning.push_back(turning);
    samples.dearestSlideFrame.push_back(dearest);
}

/// Every sample of one case in one round.
struct CaseSamples {
    ListSamples heroEquipment;
    ListSamples equipmentList;
    TurnSamples turn;
};

/// What one case cost in one round.
struct CaseCost {
    CardListCost heroEquipment;
    CardListCost equipmentList;
    double turning = 0;
    double dearestSlideFrame = 0;
    /// All the player's cards, of which the head place fits some.
    std::size_t cards = 0;
};

/// A part of a case, which times what it shows into the case's samples.
using Part = void (*)(Session&, CaseSamples&);

void timeHeadPlace(Session& session, CaseSamples& samples) {
    timeHeroEquipment(session, samples.heroEquipment);
}

void timeSmithy(Session& session, CaseSamples& samples) {
    timeEquipmentList(session, samples.equipmentList);
}

void timeTurn(Session& session, CaseSamples& samples) {
    timePageTurn(session, samples.turn);
}

CaseCost timeCase(Session& session, int helmets, std::span<const Part> parts) {
    CaseSamples samples;
    holdHelmets(session, helmets);
    // Each part starts the cycle again: how long the part before took varies by a few seconds from case to
    // case, and the timers' turn would fall on the frames of the next part in one case and not in another.
    for (const Part part : parts) {
        startTheCycle(session);
        part(session, samples);
    }
    return {.heroEquipment = medians(samples.heroEquipment),
            .equipmentList = medians(samples.equipmentList),
            .turning = median(samples.turn.turning),
            .dearestSlideFrame = median(samples.turn.dearestSlideFrame),
            .cards = sharedMgr<EquipCardMgr>().equiplist().size()};
}

/// One case's costs, a round each.
using Rounds = std::vector<CaseCost>;
using CaseFigure = std::function<double(const CaseCost&)>;

double medianOver(const Rounds& rounds, const CaseFigure& figure) {
    std::vector<double> values;
    for (const CaseCost& round : rounds)
        values.push_back(figure(round));
    return median(values);
}

/// The median over the rounds of the long case's figure over the full view's of the same round, which came
/// just before or after it: a load that changes from one minute to the next falls on both alike.
double multipleOver(const Rounds& many, const Rounds& full, const CaseFigure& figure) {
    std::vector<double> multiples;
    for (std::size_t round = 0; round < many.size(); ++round)
        multiples.push_back(figure(many[round]) / figure(full[round]));
    return median(multiples);
}

struct CaseRounds {
    Rounds few;
    Rounds full;
    Rounds many;
};

/// How many cards each case shows in a list.
struct CardCounts {
    std::size_t few = 0;
    std::size_t full = 0;
    std::size_t many = 0;
};

void printList(const std::string& what, const CardCounts& cards, const CaseRounds& rounds,
               CardListCost CaseCost::*list) {
    const auto of = [list](double CardListCost::*figure) {
        return [list, figure](const CaseCost& round) { return round.*list.*figure; };
    };
    print({"Opening " + what + " with " + std::to_string(cards.few) + " cards, before rasterising",
           medianOver(rounds.few, of(&CardListCost::opening)), "ms"});
    print({"  with " + std::to_string(cards.full) + ", a full view, before rasterising",
           medianOver(rounds.full, of(&CardListCost::opening)), "ms"});
    print({"  with " + std::to_string(cards.many) + ", as a multiple of a full view",
           multipleOver(rounds.many, rounds.full, of(&CardListCost::opening)), "", cardsWithinNoise});
    print({"  a frame of scrolling it, as a multiple",
           multipleOver(rounds.many, rounds.full, of(&CardListCost::scrolling)), "", cardsWithinNoise});
    print({"  building it again on a change, as a multiple",
           multipleOver(rounds.many, rounds.full, of(&CardListCost::rebuilding)), "", cardsWithinNoise});
}

/// Rounds of the three cases, one after the other, so that the load of a shared machine falls on all of them
/// alike. Every other round runs the cases backwards, so that a load that grows or falls through a round
/// weighs on each alike. The first round only warms up.
CaseRounds playRounds(Session& session, int rounds, std::span<const Part> parts) {
    const std::array helmets{fewCards, fullCards, manyCards};
    CaseRounds costs;
    const std::array cases{&costs.few, &costs.full, &costs.many};
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t at = 0; at < helmets.size(); ++at) {
            const std::size_t each = round % 2 == 0 ? at : helmets.size() - 1 - at;
            const CaseCost cost = timeCase(session, helmets[each], parts);
            if (round > 0) cases.at(each)->push_back(cost);
        }
    }
    return costs;
}

}  // namespace

void measureHeroCards(Session& session, int rounds) {
    const int held = static_cast<int>(HeroLogic::GetEquipList(headSlot).size());
    constexpr std::array heroParts{&timeHeadPlace, &timeTurn};
    // The smithy takes rounds of its own, so that its full view and its long list are timed one just after
    // the other, with only the helmets given or taken between them.
    constexpr std::array smithyParts{&timeSmithy};
    const CaseRounds costs = playRounds(session, rounds, heroParts);
    const CaseRounds smithy = playRounds(session, rounds, smithyParts);
    holdHelmets(session, held);
    printList("a hero's head place", {fewCards, fullCards, manyCards}, costs, &CaseCost::heroEquipment);
    printList("the smithy's equipment list",
              {smithy.few.front().cards, smithy.full.front().cards, smithy.many.front().cards}, smithy,
              &CaseCost::equipmentList);
    const CaseFigure turning = &CaseCost::turning;
    print(
        {"A hero's page turn with " + std::to_string(costs.full.front().cards) + " cards, before rasterising",
         medianOver(costs.full, turning), "ms"});
    print({"  with " + std::to_string(costs.many.front().cards) + ", as a multiple of that",
           multipleOver(costs.many, costs.full, turning), "", cardsWithinNoise});
    // A slide's dearest frame has no short list to stand beside, so the cheapest round leaves out the
    // bursts of other work that a frame of the slide may meet.
    double dearest = std::numeric_limits<double>::max();
    for (const CaseCost& round : costs.many)
        dearest = std::min(dearest, round.dearestSlideFrame);
    print({"  its dearest frame of the slide", dearest, "ms", 2});
}

}  // namespace lantern::bench
