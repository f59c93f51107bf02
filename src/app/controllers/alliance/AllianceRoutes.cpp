/*
 * Tells the registry how to make a screen for each of these alliance routes. Routes without data
 * name just the screen's type, while those with an alliance id have a lambda that hands it to the
 * constructor.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceCreateController.h"
#include "app/controllers/alliance/AllianceInfoController.h"
#include "app/controllers/alliance/AllianceMemberController.h"
#include "app/controllers/alliance/AllianceReviewController.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/alliance/AllianceViewController.h"
#include "app/views/alliance/NotJoinAllianceView.h"

namespace lantern {

void addAllianceRoutes(ScreenRegistry& registry) {
    registry.add<AllianceViewRoute, AllianceViewController>();
    registry.add<AllianceCreateRoute, AllianceCreateController>();
    registry.add<NotJoinAllianceRoute, NotJoinAllianceView>();
    registry.add<AllianceInfoRoute>(
        [](const AllianceInfoRoute& route) { return make<AllianceInfoController>(route.aid); });
    registry.add<AllianceReviewRoute>(
        [](const AllianceReviewRoute& route) { return make<AllianceReviewController>(route.aid); });
    registry.add<AllianceMemberRoute>([](const AllianceMemberRoute& route) {
        using Type = AllianceMemberController::Type;
        // The presence of an id decides the mode, not whose alliance it is: a route that carries
        // the own alliance's id opens as member_look too.
        return make<AllianceMemberController>(route.aid, route.aid ? Type::member_look : Type::member_manage);
    });
}

}  // namespace lantern
