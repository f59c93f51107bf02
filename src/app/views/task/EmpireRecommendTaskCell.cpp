/*
 * Shows the recommended empire task on a strip and leads the player to it on a tap. task_ is the
 * state the rest depends on: it is fetched at set-up and again on each empire task event, and draw
 * hides the strip while it is empty. Guide and challenge events add a pointing finger or a pulsing
 * highlight, and a tap clears both. A tap from the player and one from the guide run through the
 * same tap().
 */
#include "app/views/task/EmpireRecommendTaskCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/guide/GuideEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/input.h"
#include "app/views/guide/GuidePointer.h"
#include "app/views/main/MainEvents.h"
#include "app/views/task/TaskViewEvents.h"
#include "engine/Action.h"
#include "engine/FrameAnimation.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double blinkSeconds = 0.1;
constexpr double highlightFade = 0.7;
constexpr int highlightFrames = 10;
constexpr Vec2 highlightScale{0.7, 0.9};
// Above highlightOrder, since both are children of the task's picture and the hand must not be
// covered by the highlight.
constexpr int fingerOrder = 10;
constexpr int highlightOrder = 9;
/// The step of the recommended-task guide that points at the strip.
constexpr int stripGuideStep = 2;

Action blink() {
    return sequence(fadeTo(blinkSeconds, 0), fadeTo(blinkSeconds, 255));
}

}  // namespace

void EmpireRecommendTaskCell::setUp() {
    setName("empire_recommend_task");
    Node& picture = image("img_task");
    // The hint's hand bounces and keeps to the screen as the guide's do, and waits for them.
    auto& finger = picture.addChild(make<GuidePointer>(std::nullopt, PointingHands::Kind::Hint), fingerOrder);
    finger.setPosition(picture.size().center());
    finger.setVisible(false);
    // Set before the listeners below are added, because their handlers use finger_ without a null
    // check.
    finger_ = &finger;

    addWidgetTouchEventListener(image("img_bk"), [this] { tap(); });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == objectCateID::EMPIRE_TASK) onEmpireChanged();
    });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_point_at_recommended_task&) { setFingerPointVisible(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_limit_challenge_stop_fire&) { onFirstChallengeClaimed(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_finish_guide_reset_task&) { draw(); });
    task_ = TaskLogic::GetRecommendTask();
    draw();
    // Gives the guide the picture to point at and the tap to run for it. The picture is held
    // weakly, so the route does not keep it alive.
    openScreen(GuideTargetRoute{guideID::op_Recommended, stripGuideStep, weak(picture), [this] { tap(); }});
}

void EmpireRecommendTaskCell::draw() {
    const bool shown = task_.has_value();
    image("img_bk").setVisible(shown);
    image("img_task").setVisible(shown);
    label("lab_desc").setVisible(shown);
    if (shown) label("lab_desc").setText(objectDescription(task_->ObjectID));
}

// The sparks play on each empire task event, even if the recommended task stays the same. Earlier
// sparks are removed first, so bursts do not pile up.
void EmpireRecommendTaskCell::onEmpireChanged() {
    task_ = TaskLogic::GetRecommendTask();
    if (sparks_) std::exchange(sparks_, nullptr)->removeSelf();
    Node& ground = image("img_bk");
    sparks_ = &addChild(make<ParticleSystem>("renwuwancheng.plist"), highlightOrder);
    sparks_->setName("task_sparks");
    sparks_->setPosition(ground.position());
    draw();
}

// Without a task the strip is hidden, so the hint is not shown.
void EmpireRecommendTaskCell::setFingerPointVisible() {
    if (task_) finger_->setVisible(true);
}

void EmpireRecommendTaskCell::addGuide() {
    finger_->setVisible(true);
    stopHighlight();
    startHighlight();
}

// Call stopHighlight first: highlight_ holds one sprite, and an earlier one would stay on the
// picture with nothing left to remove it. The frames and the fade run side by side without end,
// the fade taking 1.4 seconds a round.
void EmpireRecommendTaskCell::startHighlight() {
    Node& picture = image("img_task");
    auto& highlight = picture.addChild(make<Sprite>("guide_build_01.png"), highlightOrder);
    highlight.setName("task_highlight");
    highlight.setPosition(picture.size().center());
    highlight.setScale(highlightScale.x, highlightScale.y);
    highlight.runAction(forever(animate({numberedFrames("guide_build_", highlightFrames)})));
    highlight.runAction(forever(sequence(fadeTo(highlightFade, 0), fadeTo(highlightFade, 255))));
    highlight_ = &highlight;
}

/// The first challenge's reward hands the player back to the strip, which lights up without the finger.
void EmpireRecommendTaskCell::onFirstChallengeClaimed() {
    // Not cleared again, so each later tap that has a task reports the guide quest.
    reportsGuideQuest_ = true;
    if (highlight_) finger_->setVisible(false);
    stopHighlight();
    startHighlight();
}

void EmpireRecommendTaskCell::stopHighlight() {
    // The pointer is emptied as the sprite is removed, so calling this without a highlight does
    // nothing.
    if (highlight_) std::exchange(highlight_, nullptr)->removeSelf();
}

void EmpireRecommendTaskCell::tap() {
    if (!task_) return;
    finger_->setVisible(false);
    stopHighlight();
    image("img_bk").runAction(blink());
    // The jump waits for the blink, 0.2 seconds. The task's id is copied, so a change of task_ in
    // that time does not alter where this tap leads.
    image("img_task").runAction(sequence(blink(), call([taskID = task_->ObjectID] { doBuildTask(taskID); })));
    // The chat event is sent only while the recommended-task guide is the one running; a tap
    // outside it just leads to the task.
    const std::optional<GuideStep> step = sharedMgr<GuideMgr>().runningStep();
    if (step && step->guide == guideID::op_Recommended)
        gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = true});
    if (reportsGuideQuest_) sharedMgr<DataAnalysisMgr>().sendGuideQuest();
}

}  // namespace lantern
