/*
 * Opens the limited challenge at most once at a time: without a record, or with the layer already
 * on the scene, it returns before touching `tipTag`, so a refused call leaves the reminders as
 * they were.
 */
#include "app/views/task/openChallenge.h"

#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/view/scene.h"
#include "app/views/task/LimitedChallengeLayer.h"
#include "engine/Engine.h"

namespace lantern {

namespace {

constexpr double topMargin = 110;

}  // namespace

void openLimitedChallenge() {
    if (!sharedMgr<TaskMgr>().getLimtChallengeTable()) return;
    if (findOnScene<LimitedChallengeLayer>()) return;
    sharedMgr<ToDoMgr>().tipTag = false;
    auto& layer = addWidgetToCurWindow(make<LimitedChallengeLayer>(), DrawOrder::window);
    layer.align(anchor::top, {screenSize().width / 2, screenSize().height - topMargin});
}

}  // namespace lantern
