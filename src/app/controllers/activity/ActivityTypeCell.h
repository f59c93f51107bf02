#pragma once

#include "app/constant/WholeDefine.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A row of the event list: a personal or an alliance event, with its time left, or the offer for rating the
/// game. An event opens once its rankings are at hand; a tap before that asks for them and waits under the
/// busy blocker, and the wait ends with the blocker.
class ActivityTypeCell : public LayoutView {
public:
    static constexpr double Height = 150;

    ActivityTypeCell(soloType kind, int sign);

private:
    void setUp() override;
    void showKind();
    void showTimeState();
    void open();
    bool hasRankings() const;
    void askForRankings() const;
    void openEvent() const;
    void waitForRankings();

    soloType kind_;
    int sign_;
    Ticket timerKey_;
    Ticket rKey_;
};

}  // namespace lantern
