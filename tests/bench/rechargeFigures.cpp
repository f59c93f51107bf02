#include <string>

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
#include "tests/bench/screenTour.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

using driver::Session;

constexpr int framesScrolled = 150;
constexpr double step = 20;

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

struct ListCost {
    double opening = 0;
    double scrolling = 0;
};

/// Opening the gold offers with that many in the list, and then a frame of scrolling down it.
ListCost costOfOffers(Session& session, int count) {
    session.shell().sandbox()->send(STC_RECHARGE_LIST_BACK.code, offerList(count));
    session.wait(1);

    ListCost cost{.opening = showFrame(session, [] { openScreen(FirstPayRoute{}); }).beforeRasterising};
    session.wait(1);
    auto* list = engine().runningScene()->find<UIListViewEx>("list_offers");
    for (int frame = 0; frame < framesScrolled; ++frame)
        cost.scrolling += showFrame(session, [list] { list->setScrollOffset(list->scrollOffset() + step); })
                              .beforeRasterising /
                          framesScrolled;
    closeAll();
    session.wait(1);
    return cost;
}

}  // namespace

void measureOfferList(Session& session) {
    ListCost few = costOfOffers(session, 5);
    ListCost many = costOfOffers(session, 200);
    for (int turn = 1; turn < 3; ++turn) {
        const ListCost againFew = costOfOffers(session, 5);
        const ListCost againMany = costOfOffers(session, 200);
        few = {std::min(few.opening, againFew.opening), std::min(few.scrolling, againFew.scrolling)};
        many = {std::min(many.opening, againMany.opening), std::min(many.scrolling, againMany.scrolling)};
    }
    print({"Opening the gold offers, 5 of them, before rasterising", few.opening, "ms"});
    print({"  200 of them, as a multiple of that", many.opening / few.opening, "", sameWithinNoise});
    print({"A frame of scrolling 5 offers, before rasterising", few.scrolling, "ms"});
    print({"  200 of them, as a multiple of that", many.scrolling / few.scrolling, "", sameWithinNoise});
    sharedMgr<RechargeMgr>().ReqRechargeList();
    session.wait(1);
}

}  // namespace lantern::bench
