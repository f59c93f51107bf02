/*
 * Picks the screens to open by whether the player is in an alliance now, and clears the stack
 * first only if the screen to come is registered.
 */
#include "app/controllers/alliance/jumpToAlliance.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/alliance/AllianceLogic.h"

namespace lantern {
namespace {

template <class Route>
bool openAsRoot(const Route& route) {
    // Without this test, an unregistered route would cost the player the open screens and show
    // nothing instead.
    if (hasRoute<Route>()) popToMain();
    return openScreen(route);
}

}  // namespace

void jumpToAlliance() {
    // The joining screen goes on top of the creating one, and only if that one opened.
    if (AllianceLogic::CheckCurrPlayerInAlliance())
        openAsRoot(AllianceViewRoute{});
    else if (openAsRoot(AllianceCreateRoute{}))
        openScreen(NotJoinAllianceRoute{});
}

}  // namespace lantern
