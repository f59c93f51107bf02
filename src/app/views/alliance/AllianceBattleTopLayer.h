#pragma once

#include "app/models/alliance/DeclareBattleRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The head of a rally: who leads it against whom, the troops gathered against its room, the countdown to
/// its departure and the way to its target.
class AllianceBattleTopLayer : public LayoutView {
public:
    explicit AllianceBattleTopLayer(DeclareBattleRecord data);

private:
    void fillNames();
    void fillTroops();
    void showDeparture();
    void goToTarget();

    DeclareBattleRecord data_;
};

}  // namespace lantern
