/*
 * Draws one quest row from its own copy of the quest and passes taps on to the quest or the task
 * manager. lookOf maps the quest's state to the button, and draw applies that along with colour
 * and time; it reads only quest_ and settings, so it can be repeated freely. Folding goes through
 * toggleDetail, which builds the rewards on first opening, lays the row out again and then tells
 * the list. fitHeight relies on isDetailOpen_ and rewardsHeight_, so it must run after they
 * change.
 */
#include "app/views/task/DailyTaskCell.h"

#include "app/config/task/TaskLT.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/readingOrder.h"
#include "app/util/view/buttons.h"
#include "app/util/view/input.h"
#include "app/views/task/TaskRewardRow.h"
#include "framework/ui/UIListViewItem.h"

namespace lantern {
namespace {

constexpr double openTurn = -90;
constexpr double detailPad = 6;

// No colour counts as white and gives the gray icon. A colour without an icon gives nothing, and
// draw then leaves the picture as it is.
std::optional<std::string_view> colourIcon(std::optional<Colors> color) {
    switch (color.value_or(Colors::WHITE)) {
        case Colors::WHITE: return "quest_icon_gray.png";
        case Colors::GREEN: return "quest_icon_green.png";
        case Colors::BLUE: return "quest_icon_blue.png";
        case Colors::PURPLE: return "quest_icon_purple.png";
        default: return std::nullopt;
    }
}

// How the button and the time appear in one state of a quest.
struct Look {
    bool shown;
    bool enabled;
    std::string_view caption;
    bool showsTime;
};

// The quest's state must hold a TaskStates value, or std::get throws. A waiting quest shows the
// start button disabled, while a running one has no button at all.
Look lookOf(const TaskItem& quest) {
    using enum TaskStates;
    const TaskStates state = std::get<TaskStates>(quest.state);
    switch (state) {
        case Waitting: return {true, false, "task_begin", true};
        case CanStart: return {true, true, "task_begin", true};
        case Starting: return {false, false, "", false};
        case Collect: return {true, true, "task_finish", false};
        case AutoComplete: return {true, true, "task_direct_finish", false};
    }
    return {false, false, "", false};
}

}  // namespace

DailyTaskCell::DailyTaskCell(TaskItem quest, std::function<void(DailyTaskCell&)> onResized)
    : LayoutView("ren_wu_huadong_1.json"), quest_(std::move(quest)), onResized_(std::move(onResized)) {}

std::string DailyTaskCell::keyOf(const TaskItem& quest) {
    return std::to_string(quest.ObjectID) + std::to_string(quest.PrivateID);
}

void DailyTaskCell::setUp() {
    onClick(button("btn_action"), [this] { act(); });
    onClick(button("btn_detail"), [this] { toggleDetail(); });
    draw();
    fitHeight();
}

void DailyTaskCell::refill(TaskItem quest) {
    quest_ = std::move(quest);
    // Folding through toggleDetail, not by the flag alone, also shrinks the row and tells the
    // list.
    if (isDetailOpen_) toggleDetail();
    draw();
}

void DailyTaskCell::draw() {
    const std::optional<Colors> color = quest_.color();
    if (const auto icon = colourIcon(color)) image("img_color").setImage(*icon);
    const int colourValue = static_cast<int>(color.value_or(Colors::WHITE));
    label("lab_name").setText(i18n("task_color_" + std::to_string(colourValue)));
    const Look look = lookOf(quest_);
    // The configured run time of the quest, not the time it has left; 0 if none is configured.
    const int seconds = lookup<TaskLT>().GetQuestNeedTime(quest_.ObjectID).value_or(0);
    label("lab_time").setText(getTimeStringBySeconds(seconds));
    label("lab_time").setVisible(look.showsTime);
    image("img_clock").setVisible(look.showsTime);
    label("lab_running").setVisible(quest_.is(TaskStates::Starting));
    image("img_acce").setVisible(quest_.is(TaskStates::Starting));
    UIPushButton& action = button("btn_action");
    action.setVisible(look.shown);
    action.setButtonEnabled(look.enabled);
    action.setButtonLabelString(look.caption.empty() ? "" : i18n(look.caption));
    setTone(action, quest_.is(TaskStates::Collect)        ? "green"
                    : quest_.is(TaskStates::AutoComplete) ? "gold"
                                                          : "blue");
}

// The button is disabled before the request goes out, so a second tap cannot send it again. When
// the waiting ends, draw sets the button from the quest's state.
void DailyTaskCell::act() {
    UIPushButton& action = button("btn_action");
    action.setButtonEnabled(false);
    WaitingView::startWaiting(action);
    // The row may be gone by the time the waiting ends, so the callback holds it weakly and does
    // nothing then.
    WaitingView::whenEnded([row = weak(*this)] {
        if (const auto shown = row.lock()) shown->draw();
    });
    if (quest_.is(TaskStates::CanStart)) quest_.Start();
    if (quest_.is(TaskStates::Collect)) quest_.ReceiveReward();
    if (quest_.is(TaskStates::AutoComplete)) sharedMgr<TaskMgr>().AutoFinishTask(quest_);
}

// The order matters: the flag is flipped first because fitHeight reads it, the rewards are built
// before their height is used, and the list item is fitted only after the row has its new size. A
// row outside a list item skips that last step.
void DailyTaskCell::toggleDetail() {
    isDetailOpen_ = !isDetailOpen_;
    if (isDetailOpen_ && !hasRewards_) buildRewards();
    widget("panel_detail").setVisible(isDetailOpen_);
    button("btn_detail").setRotation(isDetailOpen_ ? openTurn : 0);
    fitHeight();
    if (UIListViewItem* item = UIListViewItem::of(*this)) item->fitContent();
    if (onResized_) onResized_(*this);
}

void DailyTaskCell::buildRewards() {
    hasRewards_ = true;
    Node& detail = widget("panel_detail");
    const Amounts amounts = lookup<TaskLT>().GetQuestReward(quest_.ObjectID).value_or(Amounts{});
    // Rows are placed from the top down, with y measured from the bottom. If a row were 40 high,
    // three rewards would sit at 86, 46 and 6, and the panel would be 132 high with the pad of 6
    // at both ends.
    double y =
        TaskRewardRow::height * static_cast<double>(amounts.size()) - TaskRewardRow::height + detailPad;
    for (const auto& [id, amount] : inHeaderOrder(amounts)) {
        detail.add<TaskRewardRow>(id, amount).setPosition({detailPad, y});
        y -= TaskRewardRow::height;
    }
    rewardsHeight_ = TaskRewardRow::height * static_cast<double>(amounts.size()) + 2 * detailPad;
}

// The details lie at the bottom and the task panel is raised by their height. Folded, that height
// is 0 and the row is as high as the task panel.
void DailyTaskCell::fitHeight() {
    Node& task = widget("panel_task");
    Node& detail = widget("panel_detail");
    const double detailHeight = isDetailOpen_ ? rewardsHeight_ : 0;
    setSize({size().width, task.size().height + detailHeight});
    task.setPosition({0, detailHeight});
    detail.setSize({detail.size().width, detailHeight});
    detail.setPosition({0, 0});
}

}  // namespace lantern
