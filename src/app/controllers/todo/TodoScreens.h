#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The list of what could be done now.
struct ToDoRoute {};

/// For `makeWidget`: the button that leads to that list, anchored at its centre.
struct ToDoButtonRoute {};

// The advisor's reminders. None opens while another is up or a guide runs.

/// Names one thing, drawn from the list that `ToDoMgr::refreshToDoList` last built. The caller minds
/// `tipTag`.
struct ToDoPopRoute {};

/// Says that a revenge shop has opened, unless `tipTag` is off.
struct RevengePopRoute {
    RevengeCate cate{};
    /// Without it, nothing opens while a screen covers the city.
    bool overScreens = false;
};

}  // namespace lantern
