#pragma once

#include <functional>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// How many of one troop kind go: a slider, minus, plus and all. Each change the player makes is reported; a
/// count set from outside is not.
class MarchTroopCell : public LayoutView {
public:
    using Changed = std::function<void(int troopID, Amount count)>;

    MarchTroopCell(int troopID, Amount totalCount, Changed changed);

    void setSliderCount(Amount count);

private:
    void show();
    void change(Amount count);

    int troopID_;
    Amount total_;
    Amount count_ = 0;
    Changed changed_;
};

}  // namespace lantern
