#pragma once

#include <functional>

#include "app/models/world/BlockData.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One army of the player away from the city: its kind, size, target and progress, and what may be done with
/// it, as its kind allows.
class ArmyListCell : public LayoutView {
public:
    ArmyListCell(ArmyListEntry data, std::function<void(int armyID)> recalled);

private:
    void showKind();
    void showProgress();
    void refreshGathering();
    void recall();
    void showArmy();
    void goTo();
    void speedUp();

    ArmyListEntry data_;
    std::function<void(int)> recalled_;
    double gatherSecondsLeft_ = 0;
};

}  // namespace lantern
