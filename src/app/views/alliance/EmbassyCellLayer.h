#pragma once

#include "app/models/alliance/EmbassyMgr.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One ally's troops in the embassy: who sent them, how many, and whether they have arrived. Those that have
/// can be looked at kind by kind.
class EmbassyCellLayer : public LayoutView {
public:
    EmbassyCellLayer(int index, EmbassyRecord::Reinforcement entry);

private:
    void fill();
    void showTroops() const;

    EmbassyRecord::Reinforcement entry_;
};

}  // namespace lantern
