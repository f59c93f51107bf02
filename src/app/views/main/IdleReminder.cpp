#include "app/views/main/IdleReminder.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/models/ViewEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/shop/ShopEvents.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainEvents.h"

namespace lantern {
namespace {

constexpr double periodSeconds = 20;
constexpr int mostPeriods = 15;
/// A shop with no more than this left is not worth the walk.
constexpr Amount closingSeconds = 10;
/// The revenge shops are listed in the order of their categories, of which this is the first.
constexpr int firstRevengeCate = 10;

}  // namespace

IdleReminder::IdleReminder(const MainBottomLayer& bottomBar) : bottomBar_(bottomBar) {
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_navigation_controller_pop_to_root&) { startTodoScheduler(); });
    listen(sharedMgr<ShopMgr>(), [](const ShopEvent&) { offerRevenge(); });
    startTodoScheduler();
}

void IdleReminder::startTodoScheduler() {
    timer_.cancel();
    // The period is a multiple of 20 seconds: a tipTime of 1 waits 20, one of 3 waits 60.
    timer_ = every(periodSeconds * sharedMgr<ToDoMgr>().tipTime, [this] { popTodoLayer(); });
}

void IdleReminder::offerRevenge(bool overScreens) {
    const auto& shops = sharedMgr<ShopMgr>();
    // The category moves on with the list, past closed and sold out shops too, so the third shop
    // has category 12.
    int cate = firstRevengeCate;
    for (const int shopID : ShopMgr::getRevengeShopidList()) {
        if (shops.GetShopOpen(shopID) && shops.GetShopItemLimitnum(shopID)) {
            // The first open shop with goods settles the matter: if it is closing or was
            // dismissed, the later ones are not tried.
            if (shops.GetShopOpenLastTime(shopID) <= closingSeconds) return;
            if (sharedMgr<ToDoMgr>().isRevengeDismissed(RevengeCate{cate}, shops.openingOf(shopID))) return;
            sharedMgr<ToDoMgr>().refreshToDoList();
            openScreen(RevengePopRoute{RevengeCate{cate}, overScreens});
            return;
        }
        ++cate;
    }
}

void IdleReminder::popTodoLayer() {
    auto& toDo = sharedMgr<ToDoMgr>();
    toDo.refreshToDoList();
    const UINavigationController* screens = gNavigationController();
    // The timer goes on after this return, so the next try comes one period later.
    if (!screens || screens->depth() > 0 || bottomBar_.viewType() != MainCityViewType::kViewCity) return;

    if (toDo.tipTag) {
        openScreen(ToDoPopRoute{});
        // Each pop makes the next wait 20 seconds longer, up to 15 periods or 300 seconds. The
        // running timer has the old period, so it must be started anew.
        if (toDo.tipTime < mostPeriods) {
            ++toDo.tipTime;
            startTodoScheduler();
        }
    }
    // This does not depend on tipTag, but a running guide has its own things to point at.
    if (!sharedMgr<GuideMgr>().InGuide())
        gViewEvent().dispatch(ViewEventEnum::event_point_at_recommended_task{});
}

}  // namespace lantern
