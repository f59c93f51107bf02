#pragma once

#include "app/views/troop/TroopWindow.h"
#include "base/Numbers.h"

namespace lantern {

/// The base of the popups that ask how many of a kind to train or heal: a slider from 0 to a largest count,
/// and buttons that step by exactly one, however coarse the slider is.
class TroopCountWindow : public TroopWindow {
public:
    /// A largest count below 0 is taken as 0.
    TroopCountWindow(int kind, Amount largest);

protected:
    Amount count() const { return count_; }
    /// Moves the slider, and with it the count.
    void slideTo(double percent);
    /// Shows the price of the count, and enables the buttons that it allows.
    virtual void refresh() = 0;

private:
    void step(int change);
    void setCount(Amount count);
    void showSteps();

    Amount largest_;
    Amount count_ = 0;
};

}  // namespace lantern
