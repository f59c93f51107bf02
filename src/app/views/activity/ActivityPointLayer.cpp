/*
 * Shows an event's points against its reward tiers, the tasks that earn points and the time left.
 * The constructor builds it all from ActivityMgr for one kind and sign; setUp then starts a timer
 * of one second and listens for event data. New data reach only showPoints, which rewrites
 * existing nodes, while the tier marks and task rows are added once. When the time runs out, the
 * timer stops and the screen closes together with what lies on it.
 */
#include "app/views/activity/ActivityPointLayer.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/UIViewController.h"
#include "app/models/ViewEvents.h"
#include "app/models/activity/ActivityEvents.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

/// What the task panel adds below its rows.
constexpr double TaskFoot = 35;
constexpr double MarkWidth = 6;

/// A way of earning points: the words of its task.
class ActivityPointCell : public LayoutView {
public:
    explicit ActivityPointCell(int taskID) : LayoutView("activity_point_cell.json") {
        label("lab_name").setText(objectDescription(taskID));
    }
};

// A kind other than Solo_Player gets the alliance words and icon.
bool isPersonal(soloType kind) {
    return kind == soloType::Solo_Player;
}

/// Closes the screen and whatever lies on it.
void closeWithWhatLiesOn(UIViewController& screen) {
    UINavigationController* navigation = gNavigationController();
    if (!navigation) return screen.close();
    // Ends at the screen or at an empty stack, and relies on each pop changing the top before it
    // returns.
    while (navigation->topViewController() && navigation->topViewController() != &screen)
        navigation->popViewControllerAnimated();
    screen.close();
}

}  // namespace

ActivityPointLayer::ActivityPointLayer(soloType kind, int sign) : kind_(kind), sign_(sign) {
    const std::vector<int> tasks = sharedMgr<ActivityMgr>().GetTaskList(kind_, sign_);
    Node& taskPanel = add<Node>();
    // Sized from the task count. addTasks asks for the list again and counts down from this
    // height, so with the same list the last row stands at TaskFoot.
    taskPanel.setSize({612, TaskHeight * static_cast<double>(tasks.size()) + TaskFoot});
    head_ = &add<LayoutView>("activity_point.json");
    head_->setPosition({0, taskPanel.size().height});
    setSize({head_->size().width, head_->size().height + taskPanel.size().height});
    showTexts();
    showMarks();
    showPoints();
    addTasks(taskPanel);
    // The timer is not active yet, so a time already spent is shown here but closes nothing until
    // the timer from setUp ticks.
    refreshTime();
}

void ActivityPointLayer::setUp() {
    timer_ = every(1, [this] { refreshTime(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_solo_event_data&) { refreshView(); });
}

void ActivityPointLayer::showTexts() {
    const bool personal = isPersonal(kind_);
    head_->label("lab_desc")
        .setText(i18n(personal ? "activity_point_personal_desc" : "activity_point_alliance_desc"));
    head_->image("img_icon").setImage(personal ? "icon_activity_personal.png" : "icon_activity_alliance.png");
    head_->label("lab_point_title")
        .setText(i18n(personal ? "activity_point_own_point" : "activity_point_alliance_point"));
    head_->label("lab_time_title").setText(i18n("activity_ending_time"));
    head_->label("lab_get_point_title").setText(i18n("activity_point_get_point_title"));
    head_->label("lab_get_point_desc").setText(i18n("activity_point_get_point_desc"));
}

/// Each tier at its share of the highest, its figure above the bar and the next one's below, so that
/// neighbours do not meet.
void ActivityPointLayer::showMarks() {
    const auto tiers = sharedMgr<ActivityMgr>().GetRewardList(kind_, sign_);
    // The last tier is taken as the highest and is divided by below, so it must be above 0.
    if (tiers.empty() || tiers.back().prizeid() <= 0) return;
    Node& band = head_->widget("panel_bar");
    const double width = band.size().width;
    const double middle = band.size().height / 2;
    const double top = static_cast<double>(tiers.back().prizeid());
    const UILoadingBar& bar = head_->progress("loadingbar_point");
    for (std::size_t at = 0; at < tiers.size(); ++at) {
        // On a band 500 wide, tiers of 100, 400 and 1000 fall at 50, 200 and 500. The last mark is
        // held at 497, half its width inside the end, and its figure at 470.
        const double x = width * static_cast<double>(tiers[at].prizeid()) / top;
        Sprite& mark = band.add<Sprite>("progress_yellow.png");
        mark.setSize({MarkWidth, 26});
        mark.align(anchor::center, {bar.fromLeft(std::min(x, width - MarkWidth / 2), width), middle});
        Label& figure = band.add<Label>(numberText(static_cast<double>(tiers[at].prizeid())), 18);
        // The figure's clamp needs a band at least 60 wide, or its lower bound would pass its
        // upper one.
        const bool above = at % 2 == 0;
        figure.align(above ? anchor::bottom : anchor::top,
                     {bar.fromLeft(std::clamp(x, 30.0, width - 30), width), middle + (above ? 16 : -16)});
    }
}

void ActivityPointLayer::showPoints() {
    ActivityMgr& activities = sharedMgr<ActivityMgr>();
    const Amount points = activities.GetActivation(kind_, sign_);
    head_->label("lab_point_value").setText(numberText(static_cast<double>(points)));
    const auto tiers = activities.GetRewardList(kind_, sign_);
    const double top = tiers.empty() ? 0 : static_cast<double>(tiers.back().prizeid());
    // 700 points of 1000 give 70, and anything above the top tier stays at 100, while the label
    // shows the full figure. Without tiers the bar stays at 0.
    const double percent = top <= 0 ? 0 : std::min(100.0, static_cast<double>(points) / top * 100);
    UILoadingBar& bar = head_->progress("loadingbar_point");
    bar.setPercent(percent);
    const Size band = head_->widget("panel_bar").size();
    head_->image("img_light")
        .align(anchor::center, {bar.fromLeft(band.width * percent / 100, band.width), band.height / 2});
}

void ActivityPointLayer::addTasks(Node& tasks) {
    double y = tasks.size().height;
    for (const int taskID : sharedMgr<ActivityMgr>().GetTaskList(kind_, sign_)) {
        y -= TaskHeight;
        tasks.add<ActivityPointCell>(taskID).setPosition({16, y});
    }
}

void ActivityPointLayer::refreshTime() {
    const Amount left = sharedMgr<ActivityMgr>().GetLastTime(kind_, sign_);
    head_->label("lab_time_value").setText(getTimeStringBySeconds(static_cast<double>(left)));
    if (left > 0 || !timer_.active()) return;
    // Cancelled before the screen closes, so that no further tick tries to close it again.
    timer_.cancel();
    if (UIViewController* screen = screenOf(*this)) closeWithWhatLiesOn(*screen);
}

void ActivityPointLayer::refreshView() {
    // The marks are left alone: showMarks adds sprites and labels, and a second run would double
    // them.
    showPoints();
}

}  // namespace lantern
