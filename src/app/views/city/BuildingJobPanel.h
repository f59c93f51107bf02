#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"

namespace lantern {

class BuildingItem;
class TimeLoadingBarBase;

/// A building's running job in the header of its screen: its progress, a button to cancel it, and one that
/// finishes it for free, asks the alliance for help or leads to the speed-up items, whichever comes first.
class BuildingJobPanel : public LayoutView {
public:
    explicit BuildingJobPanel(IdPair building);

    /// To be called again whenever the job has a new time record.
    void showJob(const BuildingItem& building);
    void setAsksBeforeCancel(bool asks) { asksBeforeCancel_ = asks; }

private:
    enum class State { SpeedUp, Free, Help };

    void updateState();
    void showState(State state);
    void btnCancelCallback();
    void btnSpeedUpCallback();

    IdPair building_;
    TimeLoadingBarBase& lb_time_;
    State state_ = State::SpeedUp;
    bool asksBeforeCancel_ = false;
};

}  // namespace lantern
