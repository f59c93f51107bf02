#pragma once

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One reward of a task or quest: its icon, its name and how many.
class TaskRewardRow : public LayoutView {
public:
    static constexpr double height = 56;

    TaskRewardRow(int objectID, Amount amount);
};

}  // namespace lantern
