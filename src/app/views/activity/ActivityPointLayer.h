#pragma once

#include "app/constant/WholeDefine.h"
#include "engine/Node.h"

namespace lantern {

class LayoutView;

/// The head of an event screen: the points so far, the time left, the tiers along a bar and the tasks that
/// earn points, one row each. It is built whole at once, so its height is final when it is made. When the
/// event runs out, it closes the screen that it lies on.
class ActivityPointLayer : public Node {
public:
    static constexpr double TaskHeight = 70;

    ActivityPointLayer(soloType kind, int sign);

    /// Shows the time left; at nought, the countdown ends and the event's screen closes.
    void refreshTime();
    /// Shows the points and the bar afresh.
    void refreshView();

private:
    void setUp() override;
    void showTexts();
    void showMarks();
    void showPoints();
    void addTasks(Node& tasks);

    soloType kind_;
    int sign_;
    LayoutView* head_ = nullptr;
    Ticket timer_;
};

}  // namespace lantern
