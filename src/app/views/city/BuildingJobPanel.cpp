/*
 * Shows one running job and lets the updates of its time bar decide what the second button offers.
 * Each update compares the action that now applies with the stored one and restyles the button
 * only when they differ; a press then acts on the stored action, so look and effect agree. showJob
 * has to come first, since both buttons read the time record it hands to the bar.
 */
#include "app/views/city/BuildingJobPanel.h"

#include <string>
#include <string_view>

#include "app/models/city/BuildingItem.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/WindowView/SimpleWindow.h"

namespace lantern {
namespace {

JobLook lookOf(JobAction action) {
    if (action == JobAction::Free) return {"button_confirm_free_normal.png", "progress_build_purple.png"};
    if (action == JobAction::Help) return {"button_confirm_yellow_normal.png", "progress_build_yellow.png"};
    return {"button_confirm_normal.png", "progress.png"};
}

// The level named is the one being built: a building at level 3 is announced with 4, and a new one
// at 0 with 1.
std::string describeJob(const BuildingItem& building) {
    const std::string name = objectName(building.id().ObjectID);
    if (building.blockState() == BlockState::Demolishing) return i18n("tip_demolishing", {{"build", name}});
    return i18n("tip_building", {{"build", name}, {"level", building.lv() + 1}});
}

}  // namespace

// The bar is created inside a panel of the layout and takes its size, so the layout has to be
// loaded by the base class before this member is initialised.
BuildingJobPanel::BuildingJobPanel(IdPair building)
    : LayoutView("building_job.json"),
      building_(building),
      lb_time_(widget("panel_bar")
                   .add<TimeLoadingBarBase>(TimeLoadingBarBase::Options{.size = widget("panel_bar").size(),
                                                                        .lbType = BarKind::round_edge})) {
    lb_time_.addLBUpdateEventListener([this](double) { updateState(); });
    onClick(button("btn_cancel"), [this] { btnCancelCallback(); });
    onClick(button("btn_speed_up"), [this] { btnSpeedUpCallback(); });
    // Called directly, because action_ already starts as SpeedUp and updateState would see no
    // difference and leave the button without its look.
    showAction(JobAction::SpeedUp);
}

void BuildingJobPanel::showJob(const BuildingItem& building) {
    label("lab_job").setText(describeJob(building));
    asksBeforeCancel_ = building.blockState() != BlockState::Demolishing;
    lb_time_.refreshView(building.timeInfo());
    lb_time_.startTimer();
    // Brings the button up to date at once instead of at the bar's next update.
    updateState();
}

void BuildingJobPanel::updateState() {
    if (const JobAction action = actionFor(*lb_time_.timeInfo()); action != action_) showAction(action);
}

void BuildingJobPanel::showAction(JobAction action) {
    action_ = action;
    showJobAction(action, lookOf(action), button("btn_speed_up"), lb_time_);
}

void BuildingJobPanel::btnCancelCallback() {
    // The id is copied at the press, so a later confirmation cancels the job that was asked about,
    // even if the bar has been given another record meanwhile.
    const auto sureCancle = [timeID = lb_time_.timeInfo()->timeid()] {
        sharedMgr<TimeQueueMgr>().CancelTimeQueue(timeID);
    };
    if (!asksBeforeCancel_) return sureCancle();
    openWindow<SimpleWindow>({.title = i18n("tip_cancle_title"),
                              .content = i18n("tip_build_cancle_content"),
                              .lBtnCallback = sureCancle});
}

void BuildingJobPanel::btnSpeedUpCallback() {
    const TimeInfo time = lb_time_.timeInfo();
    // A job whose time has run out has nothing left to shorten, so the press is ignored.
    if (time->remaining() <= 0) return;

    switch (action_) {
        case JobAction::Free: return finishForFree(building_, button("btn_speed_up"));
        case JobAction::Help: return askForHelp(*time, button("btn_speed_up"));
        case JobAction::SpeedUp: return openSpeedUp(time);
    }
}

}  // namespace lantern
