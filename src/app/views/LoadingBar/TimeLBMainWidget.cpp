/*
 * Draws one queue entry as a timer row and settles what its button does: speed the job up, finish
 * it for free or ask for help. setUp wires the button and sets the first state; after that each
 * timer tick redraws the bar and runs updateState, which works out the action and hands it to
 * showAction. The choice is kept in action_, and act reads it at a tap, so the look of the button
 * and its effect stay in step.
 */
#include "app/views/LoadingBar/TimeLBMainWidget.h"

#include <string_view>
#include <utility>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/input.h"
#include "framework/ui/widgets.h"

namespace lantern {

namespace {

constexpr std::string_view rowLayout = "loadingbar_time_queue.json";

JobLook lookOf(JobAction action) {
    if (action == JobAction::Free) return {"button_small_free_normal.png", "progress_purple.png"};
    if (action == JobAction::Help) return {"button_small_yellow_normal.png", "progress_yellow.png"};
    return {"button_small_comfirm.png", "progress_blue_new.png"};
}

std::optional<std::string_view> iconOf(QueueType queueType) {
    switch (queueType) {
        case QueueType::BuildingProQue: return "icon_building_condition.png";
        case QueueType::ArmyProQue: return "icon_expedition.png";
        case QueueType::TechProQue: return "icon_academy.png";
        case QueueType::TrapProQue: return "icon_queue_trap.png";
        case QueueType::EquipMergeProQue: return "icon_blacksmith.png";
        case QueueType::CureProQue: return "icon_queue_heal.png";
        case QueueType::DailyQuestProQue: return "icon_quest.png";
        case QueueType::AllianceQuestProQue: return "icon_alliance.png";
        case QueueType::MarchQue: return "icon_back.png";
        case QueueType::MoonBayProQue: return "21006.png";
        default: return std::nullopt;
    }
}

}  // namespace

// An empty record stands in for a missing one, because queueType and updateState dereference
// timeInfo() unchecked.
TimeLBMainWidget::TimeLBMainWidget(const QueueEntry& queue, SpeedUpCallback speedUpCallback)
    : TimeLoadingBarWithTip(
          rowLayout, {.timeInfo = queue.timeInfo ? queue.timeInfo : makeTimeInfo({}), .tip = queue.Desc}),
      queue_(queue),
      speedUpCallback_(std::move(speedUpCallback)),
      stateButton_(button("btn_state")) {}

void TimeLBMainWidget::setUp() {
    if (const auto icon = iconOf(queueType())) image("img_icon").setImage(*icon);
    onClick(stateButton_, [this] { act(); });
    updateState();
    runTipAction();
    // Keeps touches from the city beneath.
    setTouchEnabled(true);
    // Comes after updateState, which may just have changed the isFree that the guide is given.
    addGuide();
}

Size TimeLBMainWidget::getSelfSize() {
    return widgets::loadLayer(rowLayout)->size();
}

void TimeLBMainWidget::timeQueueUpdate() {
    TimeLoadingBarWithTip::timeQueueUpdate();
    // Goes last, as the event it may send can lead the list to replace this row.
    updateState();
}

void TimeLBMainWidget::updateState() {
    // Building jobs alone are checked again here; other jobs keep the isFree their entry came
    // with.
    if (queueType() == QueueType::BuildingProQue) queue_.isFree = QueueLogic::CheckQueueIsFree(*timeInfo());
    // An unset action_ marks the first call, so a job that is free from the start takes the Free
    // look without an event. Later on, action_ is left unchanged here, so the event goes out again
    // at each tick until the row is replaced.
    if (queue_.isFree && action_ && action_ != JobAction::Free) {
        addGuide();
        gViewEvent().dispatch(ViewEventEnum::event_free{});
        return;
    }
    queue_.isHelp = QueueLogic::CheckQueueIsHelp(*timeInfo());
    if (queue_.isFree)
        showAction(JobAction::Free);
    else
        showAction(queue_.isHelp ? JobAction::Help : JobAction::SpeedUp);
}

void TimeLBMainWidget::showAction(JobAction action) {
    // The exchange stores the new action and yields the old one. An unset one equals no action, so
    // the first call draws.
    if (std::exchange(action_, action) == action) return;
    showJobAction(action, lookOf(action), stateButton_, *this);
    refreshView();
}

void TimeLBMainWidget::act() {
    if (action_ == JobAction::Free)
        finishForFree({queue_.ObjectID, queue_.PrivateID}, stateButton_);
    else if (action_ == JobAction::Help)
        askForHelp(*timeInfo(), stateButton_);
    else if (speedUpCallback_)
        speedUpCallback_(stateButton_, queue_);
}

void TimeLBMainWidget::addGuide() {
    if (!QueueLogic::IsAllianceHelpCate(*timeInfo())) return;
    openScreen(GuidePointerRoute{.guide = guideID::op_JoinAlliance,
                                 .widget = weak(stateButton_),
                                 .needHide = queue_.isFree,
                                 .addToParent = true});
}

}  // namespace lantern
