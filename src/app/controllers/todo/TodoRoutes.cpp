/*
 * Registers the to-do routes and decides whether a reminder may open at all. The list and its
 * button are built without conditions, while the two reminder factories return null when the
 * moment is wrong or there is nothing to say. Both share the checks in `mayRemind`.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/todo/ToDoController.h"
#include "app/controllers/todo/ToDoDialogue.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/controllers/todo/jumpTo.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/view/scene.h"
#include "app/views/todo/WidgetToDo.h"

namespace lantern {
namespace {

bool mayRemind() {
    return gNavigationController() && !findOnScene<ToDoDialogue>() && !sharedMgr<GuideMgr>().InGuide();
}

NodePtr popTodoLayer(const ToDoPopRoute&) {
    if (!mayRemind()) return nullptr;
    // Categories without a destination are dropped before the draw, so the one drawn has a screen
    // for its button to open.
    const auto cate = ToDoMgr::getRandomTodo(withDestination(sharedMgr<ToDoMgr>().getCanDoList()));
    return cate ? make<ToDoDialogue>(*cate) : nullptr;
}

NodePtr RevengepopTodoLayer(const RevengePopRoute& route) {
    if (!mayRemind() || !sharedMgr<ToDoMgr>().tipTag) return nullptr;
    // `mayRemind` has already ruled out a null navigation controller, so this check has to stay
    // behind it.
    if (!route.overScreens && gNavigationController()->depth() > 0) return nullptr;
    return make<ToDoDialogue>(route.cate);
}

}  // namespace

void addTodoRoutes(ScreenRegistry& registry) {
    registry.add<ToDoRoute, ToDoController>();
    registry.add<ToDoButtonRoute, WidgetToDo>();
    registry.add<ToDoPopRoute>(popTodoLayer);
    registry.add<RevengePopRoute>(RevengepopTodoLayer);
}

}  // namespace lantern
