#pragma once

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"

namespace lantern {

/// Opens the route's screen as the only one. A route that leads nowhere closes nothing and gives false.
template <class Route>
bool openAsRoot(const Route& route) {
    if (hasRoute<Route>()) popToMain();
    return openScreen(route);
}

/// The same, unless such a screen is on the stack already: the way of the main screen's buttons.
template <class Route>
bool initNavigationController(const Route& route) {
    return !isScreenOpen<Route>() && openAsRoot(route);
}

}  // namespace lantern
