#pragma once

#include "app/models/Presenter.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A reward that pops up at `start` and flies into the counter that gained it.
class BottomPopCompleteLayer : public LayoutView {
public:
    static constexpr double moveTime_show = 0.15;
    static constexpr double moveTime_hide = 0.25;
    static constexpr double scale_time = 0.1;
    static constexpr double scale_hide = 0.1;
    /// How far a counter swells when a reward lands in it.
    static constexpr double landingScale = 1.2;

    BottomPopCompleteLayer(const PopInfo::Reward& reward, Vec2 start);

private:
    void addSparkle();
    void fly(int objectID);
};

}  // namespace lantern
