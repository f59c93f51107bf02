/*
 * Keeps one count between 0 and the largest, fed by the slider and the two step buttons. Both ways
 * end in `setCount`, which clamps, redraws and calls the subclass's `refresh`.
 */
#include "app/views/troop/TroopCountWindow.h"

#include <algorithm>

#include "app/util/rules/formats.h"
#include "app/util/view/input.h"
#include "framework/ui/UISlider.h"

namespace lantern {

TroopCountWindow::TroopCountWindow(int kind, Amount largest)
    : TroopWindow(kind, "bingzhongshengchan.json"), largest_(std::max<Amount>(0, largest)) {
    label("lab_largest_num").setText("/ " + convertkDecimalStyle(largest_));
    slider("slider_train_num").setSliderEnabled(largest_ > 0);
    slider("slider_train_num").onSliderValueChanged([this](double percent) { slideTo(percent); });
    onClick(button("btn_slider_down"), [this] { step(-1); });
    onClick(button("btn_slider_up"), [this] { step(1); });
    // Only the buttons are set here: `refresh` is pure virtual and must not be called from this
    // constructor, so the subclass sets the first count.
    showSteps();
}

// With a largest count of 200, 25 percent gives 50.
void TroopCountWindow::slideTo(double percent) {
    setCount(Amount(double(largest_) * percent / 100));
    slider("slider_train_num").setSliderValue(largest_ > 0 ? percent : 0);
}

void TroopCountWindow::step(int change) {
    // Avoids a division by zero below. Otherwise a step from 50 to 51 of 200 moves the slider to
    // 25.5.
    if (largest_ == 0) return;
    setCount(count_ + change);
    slider("slider_train_num").setSliderValue(100 * double(count_) / double(largest_));
}

void TroopCountWindow::setCount(Amount count) {
    count_ = std::clamp<Amount>(count, 0, largest_);
    label("lab_train_num").setText(convertkDecimalStyle(count_));
    showSteps();
    refresh();
}

/// A step past either end would change nothing.
void TroopCountWindow::showSteps() {
    button("btn_slider_down").setButtonEnabled(count_ > 0);
    button("btn_slider_up").setButtonEnabled(count_ < largest_);
}

}  // namespace lantern
