/*
 * Stacks the star lines upwards from the foot of the box, with the button's band below them and
 * the title above. Changing the title, the lines or the listener ends in layOut, which derives the
 * box's height from what is there at that moment. setStatus touches just the button's text and
 * whether it can be pressed, so it needs no layout.
 */
#include "app/views/general/RewardListWidget.h"

#include <utility>

#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/general/StarTextWidgetCell.h"

namespace lantern {

namespace {

constexpr double titleBand = 30;
constexpr double buttonBand = 75;
constexpr double padding = 14;
constexpr double lineGap = 6;

}  // namespace

RewardListWidget::RewardListWidget(const Options& options)
    : LayoutView("reward_list.json"),
      id_(options.id),
      listener_(options.listener),
      title_(label("lab_title")),
      lines_(widget("panel_list")),
      claimButton_(button("btn_get_reward")) {
    claimButton_.setSwallowsTouches(false);
    onClick(claimButton_, [this] { claim(); });
    setStatus(options.status);
    if (options.title) setTitle(*options.title);
    refreshRewardList(options.list);
}

void RewardListWidget::setTitle(std::string title) {
    title_.setText(std::move(title));
    title_.setVisible(true);
    layOut();
}

void RewardListWidget::setGetRewardListener(Listener listener) {
    listener_ = std::move(listener);
    layOut();
}

void RewardListWidget::refreshRewardList(const std::vector<std::string>& lines) {
    lines_.removeAllChildren();
    const double width = lines_.size().width;
    double height = 0;
    // Heights grow upwards, so the last line is placed first, at 0, and the first line ends on
    // top.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        auto& cell =
            lines_.add<StarTextWidgetCell>(StarTextWidgetCell::Options{.text = *line, .width = width});
        // A cell is anchored at its bottom right corner, so its x is the full width.
        cell.setPosition({width, height});
        height += cell.size().height + lineGap;
    }
    lines_.setSize({width, height});
    layOut();
}

void RewardListWidget::setStatus(Status status) {
    claimButton_.setButtonLabelString(status == Status::Claimed ? i18n("tip_repeat_get")
                                                                : i18n("get_reward"));
    claimButton_.setButtonEnabled(status == Status::Claimable);
}

void RewardListWidget::layOut() {
    claimButton_.setVisible(bool(listener_));
    lines_.setY(padding + (listener_ ? buttonBand : 0));
    const double linesTop = lines_.boundingBox().top();
    title_.setY(linesTop + titleBand / 2);
    // With linesTop at 189, a visible title gives 189 + 30 + 14 = 233; without one the box is 203
    // high.
    setSize({size().width, linesTop + (title_.isVisible() ? titleBand : 0) + padding});
    widget("panel").setSize(size());
    image("img_bk").align(anchor::center, size().center()).setSize(size());
}

void RewardListWidget::claim() {
    setStatus(Status::Claimed);
    // The copy keeps the function alive while it runs, even if it sets another listener. The
    // status changes before the call, so the listener may set it back.
    if (const Listener listener = listener_) listener(claimButton_, *this);
}

}  // namespace lantern
