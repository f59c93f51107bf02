/*
 * Builds a menu of the reminders that have somewhere to lead, and builds it again whenever a to-do
 * status change is announced. Tapping an item hands its category to `jumpTo`.
 */
#include "app/controllers/todo/ToDoController.h"

#include "app/controllers/todo/jumpTo.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/general/MenuScrollView.h"

namespace lantern {

void ToDoController::viewDidLoad() {
    setTitle(i18n("to_do"));
    setDescription(i18n("desc_of_to_do_view"));
    Node& content = widget("panel_content");
    menu_ = &content.add<MenuScrollView>(MenuScrollView::Options{.viewRect = Rect(content.size())});

    // `refreshView` writes through `menu_`, so the menu has to exist before this first call and
    // before the listener is set.
    refreshView();
    listen(gViewEvent(), [this](const ViewEventEnum::event_todo_status_change&) { refreshView(); });
}

void ToDoController::refreshView() {
    std::vector<MenuItem> items;
    for (const todoCate cate : withDestination(sharedMgr<ToDoMgr>().refreshToDoList())) {
        items.push_back({.title = ToDoMgr::getToDoTitle(cate),
                         .icon = std::string(ToDoMgr::getToDoIcon(cate)),
                         .callback = [cate] { jumpTo(cate); },
                         .tag = static_cast<int>(cate)});
    }
    menu_->setItemList(std::move(items));
}

}  // namespace lantern
