#include "app/views/todo/WidgetToDo.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/view/effects.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"

namespace lantern {
namespace {

constexpr double glowTurnTime = 8;
/// The glow's twelve rays look the same after a twelfth of a turn. It moves by two of these steps a frame.
constexpr double glowRepeatDegrees = 30;
constexpr int glowSteps = 20;

void refresh(todoCate cate) {
    sharedMgr<ToDoMgr>().refreshStatus(cate);
}

// Each queue listed here refreshes just the category that depends on it; an event from another
// queue changes nothing.
void refreshQueue(const QueueEvent& event) {
    switch (event.queueType) {
        case QueueType::BuildingProQue: return refresh(todoCate::build);
        case QueueType::TechProQue: return refresh(todoCate::tech);
        case QueueType::ArmyProQue: return refresh(todoCate::barrack);
        case QueueType::TrapProQue: return refresh(todoCate::defence);
        case QueueType::CureProQue: return refresh(todoCate::hospital);
        default: return;
    }
}

// An event without a reminder opens no screen.
void remindOfRevenge(const RevengeShopEvent& event) {
    if (event.reminder) openScreen(RevengePopRoute{*event.reminder});
}

}  // namespace

WidgetToDo::WidgetToDo() : LayoutView("widget_todo.json") {
    Node::setAnchorPoint(anchor::center);
    onClick(button("btn_todo"), [] { openScreen(ToDoRoute{}); });
    spinRepeating(widget("effect"), glowTurnTime, glowRepeatDegrees, glowSteps);

    // A full refresh comes first, so that the glow starts from current data. The listener is added
    // only afterwards, which is why the glow is set by a direct call here.
    sharedMgr<ToDoMgr>().refreshStatus();
    refreshToDoStatus();
    listen(gViewEvent(), [this](const ViewEventEnum::event_todo_status_change&) { refreshToDoStatus(); });
    watchTheGame();
}

void WidgetToDo::watchTheGame() {
    // Activities are polled once a second, while the other categories below wait for an event or a
    // change of amount.
    every(1, [] { refresh(todoCate::activity); });
    keep(followAmount(objectCateID::CHIP_COIN, [] { refresh(todoCate::lottery); }));
    listen(gViewEvent(),
           [](const ViewEventEnum::event_dailylogindata_success&) { refresh(todoCate::reward); });
    listen(sharedMgr<TimeQueueMgr>(), [](const QueueEvent& event) { refreshQueue(event); });
    listen(sharedMgr<BuffMgr>(), [](const RevengeShopEvent& event) { remindOfRevenge(event); });
}

void WidgetToDo::refreshToDoStatus() {
    widget("effect").setVisible(sharedMgr<ToDoMgr>().getToDoStatus());
}

}  // namespace lantern
