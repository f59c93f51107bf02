#pragma once

#include <map>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The button of the limited challenge on the city: the running challenge's countdown, a badge with the goals
/// left, a notice for each goal that a new record shows reached, and a bounce while the reward waits.
class LimitedChallengeButton : public LayoutView {
public:
    LimitedChallengeButton() : LayoutView("limitedchallengebutton.json") {}

    /// Reads the record again.
    void initData();

protected:
    void setUp() override;

private:
    void announceReached();
    void showBadge();
    void startBounce();
    void stopBounce();
    void tick();

    Node* icon_ = nullptr;
    Vec2 home_{};
    Amount counter_ = 0;
    Ticket countdown_;
    std::map<int, bool> announced_;
};

}  // namespace lantern
