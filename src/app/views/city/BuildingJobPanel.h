#pragma once

#include "app/views/LoadingBar/JobAction.h"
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

private:
    void updateState();
    void showAction(JobAction action);
    void btnCancelCallback();
    void btnSpeedUpCallback();

    IdPair building_;
    TimeLoadingBarBase& lb_time_;
    JobAction action_ = JobAction::SpeedUp;
    /// Stopping an upgrade or a construction loses half of what it cost, so the panel asks first; stopping a
    /// demolition loses nothing.
    bool asksBeforeCancel_ = false;
};

}  // namespace lantern
