/*
 * Ties the player routes to what builds their screens. A lambda stands where a route's values are
 * unpacked into constructor arguments, or where the result may be refused; the other routes name
 * their class alone.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/comment/PlayerReviewController.h"
#include "app/controllers/player/GainViewController.h"
#include "app/controllers/player/MoreHelpController.h"
#include "app/controllers/player/PlayerInfoController.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/player/SettingController.h"
#include "app/controllers/ranking/RankController.h"
#include "app/controllers/ranking/RankDetailLayer.h"
#include "app/views/player/ChangeNameWindow.h"
#include "app/views/player/GainCell.h"
#include "app/views/player/PlayerInfoWindow.h"
#include "app/views/player/SetIconWindow.h"

namespace lantern {

void addPlayerRoutes(ScreenRegistry& registry) {
    registry.add<ChangeNameRoute>(
        [](const ChangeNameRoute& route) { return make<ChangeNameWindow>(route.changeobj); });
    registry.add<TroopGainsRoute>([](const TroopGainsRoute& route) {
        // Whether there is anything to show is known only once the cell is built, so the finished
        // cell is asked. Null means that the route yields no widget, and whoever places it must
        // allow for that.
        const auto gains = make<GainCell>(route.width, route.troopID);
        return gains->isEmpty() ? nullptr : gains;
    });
    registry.add<PlayerInfoRoute>(
        [](const PlayerInfoRoute& route) { return make<PlayerInfoController>(route.playerID); });
    registry.add<PlayerInfoWindowRoute, PlayerInfoWindow>();
    registry.add<MoreHelpRoute, MoreHelpController>();
    registry.add<SetIconRoute, SetIconWindow>();
    registry.add<SettingRoute, SettingController>();
    registry.add<GainRoute, GainViewController>();
    registry.add<RankRoute, RankController>();
    registry.add<RankDetailRoute>([](const RankDetailRoute& route) {
        // The route carries a plain int, and the cast does not check it, so rType has to be the
        // number of a RankingListType.
        return make<RankDetailLayer>(RankingListType{route.rType}, route.title);
    });
    registry.add<PlayerReviewRoute>(
        [](const PlayerReviewRoute& route) { return make<PlayerReviewController>(route.playerID); });
    registry.add<BlackListRoute, BlackListController>();
}

}  // namespace lantern
