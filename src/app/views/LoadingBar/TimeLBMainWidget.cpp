#include "app/views/LoadingBar/TimeLBMainWidget.h"

#include <string_view>
#include <utility>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/widgets.h"

namespace lantern {

namespace {

constexpr std::string_view rowLayout = "loadingbar_time_queue.json";

struct Look {
    std::string_view button;
    std::string_view textKey;
    std::string_view bar;
    std::string_view light;
    std::string_view effect;
};

constexpr Look speedUpLook{"button_small_comfirm.png", "btn_title_speedup", "progress_blue_new.png",
                           "progress_light.png", "jindutiaolizi_blue.plist"};
constexpr Look freeLook{"button_small_free_normal.png", "btn_title_free", "progress_purple.png",
                        "progress_light_purple.png", "jindutiaolizi_purple.plist"};
constexpr Look helpLook{"button_small_yellow_normal.png", "btn_title_help", "progress_yellow.png",
                        "progress_light_yellow.png", "jindutiaolizi_yellow.plist"};

const Look& lookOf(TimeLBMainWidget::State state) {
    using enum TimeLBMainWidget::State;
    if (state == Free) return freeLook;
    return state == Help ? helpLook : speedUpLook;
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
    addGuide();
}

Size TimeLBMainWidget::getSelfSize() {
    return widgets::loadLayer(rowLayout)->size();
}

void TimeLBMainWidget::timeQueueUpdate() {
    TimeLoadingBarWithTip::timeQueueUpdate();
    updateState();
}

void TimeLBMainWidget::updateState() {
    if (queueType() == QueueType::BuildingProQue) queue_.isFree = QueueLogic::CheckQueueIsFree(*timeInfo());
    if (queue_.isFree && state_ && state_ != State::Free) {
        addGuide();
        gViewEvent().dispatch(ViewEventEnum::event_free{});
        return;
    }
    queue_.isHelp = QueueLogic::CheckQueueIsHelp(*timeInfo());
    if (queue_.isFree)
        showState(State::Free);
    else
        showState(queue_.isHelp ? State::Help : State::SpeedUp);
}

void TimeLBMainWidget::showState(State state) {
    if (std::exchange(state_, state) == state) return;
    const Look& look = lookOf(state);
    stateButton_.loadTextureNormal(look.button);
    stateButton_.loadTexturePressed(look.button);
    stateButton_.loadTextureDisabled(look.button);
    stateButton_.setButtonLabelString(i18n(look.textKey));
    setLBTexture(look.bar);
    resetLightEffect(look.effect, look.light);
    refreshView();
}

void TimeLBMainWidget::act() {
    if (state_ == State::Free) {
        WaitingView::startWaiting(stateButton_);
        sharedMgr<CityMgr>().SpeedUpUpgradeByVip({queue_.ObjectID, queue_.PrivateID});
    } else if (state_ == State::Help) {
        WaitingView::startWaiting(stateButton_);
        sharedMgr<AllianceExtMgr>().GetAllianceRequestHelp(timeInfo()->timeid(), queueType());
    } else if (speedUpCallback_) {
        speedUpCallback_(stateButton_, queue_);
    }
}

void TimeLBMainWidget::addGuide() {
    if (!QueueLogic::IsAllianceHelpCate(*timeInfo())) return;
    openScreen(GuidePointerRoute{.guide = guideID::op_JoinAlliance,
                                 .widget = weak(stateButton_),
                                 .needHide = queue_.isFree,
                                 .addToParent = true});
}

}  // namespace lantern
