#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/ui/UIListViewEx.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Sandbox.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/screenTour.h"

namespace lantern::bench {
namespace {

using driver::closeAll;
using driver::Session;

constexpr int fewOffers = 5;
/// Enough to scroll the whole stretch, as 200 do. Five cannot scroll at all, so against five the long list
/// would show what rows coming into view cost, not what its length costs: its scrolling is held against
/// this full list.
constexpr int fullOffers = 20;
constexpr int manyOffers = 200;
constexpr int framesScrolled = 150;
constexpr double step = 20;
/// In points: how far down every list scrolls and back, at `step` a frame.
constexpr double stretch = framesScrolled * step / 2;

/// As many offers as asked, timed and standing by turns, each with its own id.
std::string offerList(int count) {
    tutorial::RechargeListPB list;
    list.set_first(true);
    list.set_lv(2);
    list.set_exp(40);
    for (int offer = 0; offer < count; ++offer) {
        tutorial::RechargeDataPB& data = *list.add_rechargedata();
        data.set_id(200'000 + offer);
        data.set_fixed(offer % 2 == 0);
        data.set_originalamount(4.99);
        data.set_toamount(1200 + offer);
        data.set_scales(offer % 3 == 0 ? 0 : 300);
        data.set_rechargecount(1);
        data.mutable_timeinfo()->set_activityid(data.fixed() ? 200 : 201 + offer % 6);
        if (!data.fixed()) data.mutable_timeinfo()->set_remaining(86'400);
        for (const int reward : {46200, 90100})
            *data.add_other() = [reward] {
                tutorial::SingleDataPB pair;
                pair.set_key(reward);
                pair.set_value(1);
                return pair;
            }();
    }
    return list.SerializeAsString();
}

/// Down the stretch and back up again from the top; the list must scroll that far.
double meanFrameOfScrolling(Session& session, UIListViewEx& list) {
    list.setScrollOffset(stretch);
    if (list.scrollOffset() < stretch)
        throw std::runtime_error(
            fmt::format("the offers scroll {} points, not {}", list.scrollOffset(), stretch));
    list.setScrollOffset(0);
    showFrame(session);
    double cost = 0;
    for (int frame = 0; frame < framesScrolled; ++frame) {
        const double along = (frame + 1) * step;
        const double offset = along <= stretch ? along : 2 * stretch - along;
        cost += gameCost(showFrame(session, [&] { list.setScrollOffset(offset); })) / framesScrolled;
    }
    return cost;
}

/// Opening the gold offers with that many in the list, the dearest of its first frames, and if `scroll`, the
/// mean frame of scrolling them. The opening starts at the same moment of a second in every case, so that
/// the countdowns' once-a-second text falls alike.
ListCost costOfOffers(Session& session, int count, bool scroll) {
    constexpr int nextFrames = 4;
    session.shell().sandbox()->send(STC_RECHARGE_LIST_BACK.code, offerList(count));
    session.wait(1);
    waitForTheSecond(session);
    ListCost cost{.opening = gameCost(showFrame(session, [] { openScreen(FirstPayRoute{}); }))};
    for (int frame = 0; frame < nextFrames; ++frame)
        cost.opening = std::max(cost.opening, gameCost(showFrame(session)));
    session.wait(1);
    if (scroll) {
        waitForTheSecond(session);
        cost.scrolling =
            meanFrameOfScrolling(session, *engine().runningScene()->find<UIListViewEx>("list_offers"));
    }
    closeAll();
    session.wait(1);
    return cost;
}

}  // namespace

/// The lists take turns, after one round that loads what every later one finds loaded; each multiple is the
/// median over the turns of the long list's cost over that of the shorter one just before it.
void measureOfferList(Session& session) {
    std::vector<double> few;
    std::vector<double> full;
    std::vector<double> openings;
    std::vector<double> scrolls;
    for (int turn = -1; turn < listTurns; ++turn) {
        const ListCost fewCost = costOfOffers(session, fewOffers, false);
        const ListCost fullCost = costOfOffers(session, fullOffers, true);
        const ListCost manyCost = costOfOffers(session, manyOffers, true);
        if (turn < 0) continue;
        few.push_back(fewCost.opening);
        full.push_back(fullCost.scrolling);
        openings.push_back(manyCost.opening / fewCost.opening);
        scrolls.push_back(manyCost.scrolling / fullCost.scrolling);
    }
    print({"Opening the gold offers, 5 of them, before rasterising", median(few), "ms"});
    print({"  200 of them, as a multiple of that", median(openings), "", sameWithinNoise});
    print(
        {fmt::format("A frame of scrolling {} offers, before rasterising", fullOffers), median(full), "ms"});
    print({"  200 of them, as a multiple of that", median(scrolls), "", sameWithinNoise});
    sharedMgr<RechargeMgr>().ReqRechargeList();
    session.wait(1);
}

}  // namespace lantern::bench
