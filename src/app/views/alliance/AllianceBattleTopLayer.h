#pragma once

#include "app/models/alliance/DeclareBattleRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The head of a rally: who leads it against whom, the troops gathered against its room, the countdown to
/// its departure and the way to its target.
class AllianceBattleTopLayer : public LayoutView {
public:
    explicit AllianceBattleTopLayer(DeclareBattleRecord data);

    /// The rally has left the alliance's list: it has fought or was called off.
    void showOver();

private:
    void fillNames();
    void fillTroops();
    void showDeparture();
    void removeDeparture();
    void goToTarget();

    DeclareBattleRecord data_;
    /// A newer record of the rally brings a time record of its own, which is the one counted down.
    Node* departure_ = nullptr;
};

}  // namespace lantern
