/*
 * Times two things in the running game, frame by frame: a chip spin of the wheel and the shop for
 * lost battles. Each is played twice, the spin at 15 and at 60 frames a second and the shop with 5
 * and with 200 goods, and the second run is printed against the first. The helpers drive the
 * screens through the session and gather the costs that showFrame returns. Each run goes back to
 * the main screen before it returns, so that the next opens its screen from the same place.
 */
#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/goblin/RevengeShopController.h"
#include "app/controllers/roulette/RouletteScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/util/view/scene.h"
#include "app/views/roulette/RouletteRewardWindows.h"
#include "engine/Engine.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIPushButton.h"
#include "protocol/globalcmd/Shop.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

using driver::Session;

struct Spin {
    int frames = 0;
    double seconds = 0;
    // Holds the sum of the frames' costs until the spin is over, and only then their mean.
    double meanFrame = 0;
    double dearestFrame = 0;
};

// Looked up afresh at each call, in the first row of the list on whichever screen is on top, so
// the wheel must be that screen.
UIPushButton& spinButton() {
    UIViewController& wheel = *gNavigationController()->topViewController();
    return wheel.list("list_wheel").getItemByIndex<LayoutView>(0)->button("btn_lucky");
}

/// From the tap on a chip spin until its prize's window stands, at `framesPerSecond`. The prize is claimed
/// after, so that the next spin may begin.
Spin spinAt(Session& session, double framesPerSecond) {
    constexpr double longest = 30;
    // The pace belongs to the engine and outlasts this function, so the one found here is put back
    // at the end, once the wheel is left.
    const double interval = engine().frameInterval();
    engine().setFrameInterval(1 / framesPerSecond);
    openScreen(RouletteRoute{});
    session.waitFor([] { return spinButton().isVisible() && spinButton().isButtonEnabled(); }, 5);

    Spin spin;
    FrameCost cost = showFrame(session, [] { spinButton().dispatchClickEvent(); });
    // The cost in hand is that of the frame just shown: the tap's frame is counted, and the one
    // that brings up the window is not. If the window comes with the fourth frame, three are
    // counted, which at 15 a second reads as 0.2 s.
    for (; !findOnScene<RouletteBaseRewardWin>() && spin.seconds < longest; cost = showFrame(session)) {
        ++spin.frames;
        // Counted, not summed, so that a spin of as many frames reads as long at either pace.
        spin.seconds = spin.frames * engine().frameInterval();
        spin.meanFrame += cost.whole;
        spin.dearestFrame = std::max(spin.dearestFrame, cost.whole);
    }
    // A window that stands right after the tap's frame leaves no frames counted, and the divisor
    // of 1 then keeps the mean at 0.
    spin.meanFrame /= std::max(spin.frames, 1);
    findOnScene<RouletteBaseRewardWin>()->find<UIPushButton>("btn_get")->dispatchClickEvent();
    session.wait(1);
    popToMain();
    session.wait(1);
    engine().setFrameInterval(interval);
    return spin;
}

/// As if the server had opened the shop for lost battles with `goods` bundles of two contents each.
void stockRevengeShop(int goods) {
    tutorial::ShopPB shop;
    shop.set_err(Err_None);
    shop.set_managerid(objectCateID::PVPLOST_SHOP_ITEM);
    shop.set_begintime("2030-01-01 00:00:00");
    shop.set_endtime("2030-01-02 00:00:00");
    shop.set_systime("2030-01-01 12:00:00");
    for (int good = 0; good < goods; ++good) {
        tutorial::ShopItemPB& item = *shop.add_shopitem();
        item.set_shopid(990'000 + good);
        item.set_detailtab(0);
        auto pair = [](tutorial::SingleDataPB& entry, int key, Amount value) {
            entry.set_key(key);
            entry.set_value(value);
        };
        pair(*item.add_cond(), objectCateID::GOLD, 100 + good);
        pair(*item.add_oldcond(), objectCateID::GOLD, 400 + good);
        pair(*item.add_result(), 102018, 50);
        pair(*item.add_result(), 97501, 2);
        item.mutable_limitdata()->set_count(0);
        item.mutable_limitdata()->set_maxcount(5);
    }
    CommandMessage reply = makeMessage(STC_REQUEST_SHOP_DATA_BACK, shop);
    // The reply is marked as awaited first, since one that nobody asked for is dropped.
    gModuleMgr().svrconn().awaitReply(codeOf(reply));
    gModuleMgr().svrconn().dispatchcmd(reply);
}

struct ShopCost {
    double opening = 0;
    double scrolling = 0;
};

/// The dearest of the first frames of the shop, and the mean frame while it scrolls to and fro over as much
/// of its list as there is, up to a few screens.
ShopCost costOfRevengeShop(Session& session, int goods) {
    constexpr int nextFrames = 4;
    constexpr int framesMeasured = 150;
    constexpr double step = 40;
    constexpr double farthest = 2000;
    stockRevengeShop(goods);
    ShopCost cost;
    cost.opening =
        showFrame(session, [] { pushScreen<RevengeShopController>(objectCateID::PVPLOST_SHOP_ITEM); }).whole;
    for (int frame = 0; frame < nextFrames; ++frame)
        cost.opening = std::max(cost.opening, showFrame(session).whole);
    session.wait(1);

    UIListView& list = gNavigationController()->topViewController()->recycler("list_goods");
    // Reading the offset back after asking for the farthest tells how far this list really
    // scrolls. A list too short to scroll still gets a range of one step, so that the loop below
    // can turn. No frame is shown between this jump and the return to the top.
    list.setScrollOffset(farthest);
    const double range = std::max(list.scrollOffset(), step);
    list.setScrollOffset(0);
    double offset = 0;
    double direction = 1;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        // Turns round before a step would leave the range. Over the full 2000 the 150 frames make
        // three passes of 50: down, up and down again. With a range of 40 the offset alternates
        // between 40 and 0.
        if (offset + direction * step > range || offset + direction * step < 0) direction = -direction;
        offset += direction * step;
        cost.scrolling += showFrame(session, [&] { list.setScrollOffset(offset); }).whole / framesMeasured;
    }
    popToMain();
    session.wait(1);
    return cost;
}

}  // namespace

void measureRevengeShop(Session& session) {
    const ShopCost few = costOfRevengeShop(session, 5);
    const ShopCost many = costOfRevengeShop(session, 200);
    print({"Opening a revenge shop of 5 goods", few.opening, "ms"});
    print({"  of 200 goods, as a multiple of that", many.opening / few.opening, "", sameWithinNoise});
    print({"  a frame of its scrolling", few.scrolling, "ms"});
    print({"  of 200 goods, as a multiple of that", many.scrolling / few.scrolling, "", sameWithinNoise});
}

void measureSpin(Session& session) {
    const Spin slow = spinAt(session, 15);
    const Spin fast = spinAt(session, 60);
    print({"A frame of a spin of the wheel, at 15 a second", slow.meanFrame, "ms", 1000.0 / 15});
    print({"  the dearest frame", slow.dearestFrame, "ms", 70});
    print({"  from the tap to the prize's window", slow.seconds, "s"});
    // The gap is told in frames of the slower pace: 4 s against 4.05 s is 0.05 * 15 = 0.75 of a
    // frame, within the goal of 1.
    print({"  at 60 a second, how many frames of 15 it differs", std::abs(fast.seconds - slow.seconds) * 15,
           "", 1});
}

}  // namespace lantern::bench
