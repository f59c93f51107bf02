#pragma once

#include <functional>
#include <string>

#include "app/models/task/TaskItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One daily or alliance quest: its colour and run time, the button its state allows, and the rewards that
/// fold out below it. The button stays disabled from a tap until the blocker lifts or the next list arrives.
class DailyTaskCell : public LayoutView {
public:
    /// The node's own painting, which the `draw` below, a redraw of its content, leaves in place.
    using Node::draw;
    /// The list that holds the row is told whenever the row changes its height.
    DailyTaskCell(TaskItem quest, std::function<void(DailyTaskCell&)> onResized);

    /// The quest's `ObjectID` and `PrivateID` written one after the other: a quest keeps its row by it.
    static std::string keyOf(const TaskItem& quest);
    const TaskItem& quest() const { return quest_; }

    /// Shows a fresh copy of the quest, with the rewards folded.
    void refill(TaskItem quest);
    void toggleDetail();
    bool isDetailOpen() const { return isDetailOpen_; }
    UIPushButton& actionButton() { return button("btn_action"); }

protected:
    void setUp() override;

private:
    void draw();
    void act();
    void buildRewards();
    void fitHeight();

    TaskItem quest_;
    std::function<void(DailyTaskCell&)> onResized_;
    bool isDetailOpen_ = false;
    bool hasRewards_ = false;
    double rewardsHeight_ = 0;
};

}  // namespace lantern
