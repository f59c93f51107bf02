/*
 * Ties each task route to the screen or widget that is built when the route is opened. The opener
 * names only a route struct, so it needs no header of the class behind it.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/task/DaliyTaskController.h"
#include "app/controllers/task/MainTaskController.h"
#include "app/controllers/task/TaskInfoController.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/controllers/task/TaskViewController.h"
#include "app/views/task/EmpireRecommendTaskCell.h"
#include "app/views/task/LimitedChallengeButton.h"
#include "app/views/task/LimitedChallengeChatTip.h"
#include "app/views/task/OnlineButton.h"

namespace lantern {

void addTaskRoutes(ScreenRegistry& registry) {
    registry.add<TaskViewRoute, TaskViewController>();
    registry.add<MainTaskRoute, MainTaskController>();
    registry.add<TaskInfoRoute, TaskInfoController>();
    // This controller takes a bare category id instead of the route, so a factory unpacks it. One
    // class thereby serves more than one category.
    registry.add<QuestListRoute>(
        [](const QuestListRoute& route) { return make<DaliyTaskController>(route.cateid); });
    registry.add<EmpireRecommendTaskRoute, EmpireRecommendTaskCell>();
    registry.add<OnlineButtonRoute, OnlineButton>();
    registry.add<LimitedChallengeButtonRoute, LimitedChallengeButton>();
    registry.add<LimitedChallengeChatTipRoute, LimitedChallengeChatTip>();
}

}  // namespace lantern
