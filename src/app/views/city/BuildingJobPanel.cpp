#include "app/views/city/BuildingJobPanel.h"

#include <string>
#include <string_view>

#include "app/config/general/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/WindowView/SimpleWindow.h"

namespace lantern {
namespace {

struct Look {
    std::string_view captionKey;
    std::string_view button;
    std::string_view bar;
    std::string_view light;
    std::string_view effect;
};

constexpr Look speedUpLook{"btn_title_speedup", "button_confirm_normal.png", "progress.png",
                           "progress_light.png", "jindutiaolizi_blue.plist"};
constexpr Look freeLook{"btn_title_free", "button_confirm_free_normal.png", "progress_build_purple.png",
                        "progress_light_purple.png", "jindutiaolizi_purple.plist"};
constexpr Look helpLook{"btn_title_help", "button_confirm_yellow_normal.png", "progress_build_yellow.png",
                        "progress_light_yellow.png", "jindutiaolizi_yellow.plist"};

std::string describeJob(const BuildingItem& building) {
    const std::string name = lookup<DescriptionLT>().GetName(building.id().ObjectID);
    if (building.blockState() == BlockState::Demolishing) return i18n("tip_demolishing", {{"build", name}});
    return i18n("tip_building", {{"build", name}, {"level", building.lv() + 1}});
}

}  // namespace

BuildingJobPanel::BuildingJobPanel(IdPair building)
    : LayoutView("building_job.json"),
      building_(building),
      lb_time_(widget("panel_bar")
                   .add<TimeLoadingBarBase>(TimeLoadingBarBase::Options{.size = widget("panel_bar").size(),
                                                                        .lbType = BarKind::round_edge})) {
    lb_time_.addLBUpdateEventListener([this](double) { updateState(); });
    onClick(button("btn_cancel"), [this] { btnCancelCallback(); });
    onClick(button("btn_speed_up"), [this] { btnSpeedUpCallback(); });
    showState(State::SpeedUp);
}

void BuildingJobPanel::showJob(const BuildingItem& building) {
    label("lab_job").setText(describeJob(building));
    lb_time_.refreshView(building.timeInfo());
    lb_time_.startTimer();
    updateState();
}

void BuildingJobPanel::updateState() {
    const tutorial::TimeInfoPB& time = *lb_time_.timeInfo();
    const State state = QueueLogic::CheckQueueIsFree(time)   ? State::Free
                        : QueueLogic::CheckQueueIsHelp(time) ? State::Help
                                                             : State::SpeedUp;
    if (state != state_) showState(state);
}

void BuildingJobPanel::showState(State state) {
    state_ = state;
    const Look& look = state == State::Free ? freeLook : state == State::Help ? helpLook : speedUpLook;

    UIPushButton& speedUp = button("btn_speed_up");
    speedUp.loadTextureNormal(look.button);
    speedUp.loadTexturePressed(look.button);
    speedUp.setButtonLabelString(i18n(look.captionKey));
    lb_time_.setLBTexture(look.bar);
    lb_time_.resetLightEffect(look.effect, look.light);
}

void BuildingJobPanel::btnCancelCallback() {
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
    if (time->remaining() <= 0) return;

    switch (state_) {
        case State::Free:
            WaitingView::startWaiting(button("btn_speed_up"));
            sharedMgr<CityMgr>().SpeedUpUpgradeByVip(building_);
            break;
        case State::Help:
            WaitingView::startWaiting(button("btn_speed_up"));
            sharedMgr<AllianceExtMgr>().GetAllianceRequestHelp(time->timeid(), QueueType::BuildingProQue);
            break;
        case State::SpeedUp:
            openScreen(SpeedUpRoute{.title = i18n("speedup_build"), .timeInfo = time});
            break;
    }
}

}  // namespace lantern
