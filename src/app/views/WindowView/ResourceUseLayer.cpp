/*
 * Lets the player pick how many of an item to use or buy. The two step buttons and the slider go
 * through setCount, which clamps the count and rewrites the number, the total and the slider from
 * it, so these agree. Confirming passes the count to the callback and closes the window.
 */
#include "app/views/WindowView/ResourceUseLayer.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/buttons.h"
#include "app/util/view/input.h"
#include "framework/ui/UISlider.h"

namespace lantern {

namespace {

std::string verb(bool isUse) {
    return isUse ? i18n("items_lab_use") : i18n("items_lab_buy");
}

// Halves go down: with a maximum of 7, the slider's 50 means 3.5, and ceil(3.0) makes it 3, while
// 3.6 would give 4.
int roundHalfDown(double value) {
    return int(std::ceil(value - 0.5));
}

}  // namespace

ResourceUseLayer::ResourceUseLayer(const Options& options)
    : WindowBase({.title = verb(options.isUse), .layout = "resource_use_cell.json"}),
      maxNum_(std::max(0, options.maxNum)),
      price_(options.price),
      callback_(options.callback) {
    if (options.id) {
        label("lab_desc").setText(objectName(*options.id));
        image("img_icon").setImage(objectIcon(*options.id));
    }
    widget("panel_total").setVisible(price_.has_value());
    UIPushButton& confirmButton = button("btn_use");
    confirmButton.setButtonLabelString(verb(options.isUse));
    if (!options.isUse) setTone(confirmButton, "gold");

    onClick(button("btn_down"), [this] { setCount(count_ - 1); });
    onClick(button("btn_up"), [this] { setCount(count_ + 1); });
    onClick(confirmButton, [this] { confirm(); });
    slider("slider_train_num").onSliderValueChanged([this](double value) {
        setCount(roundHalfDown(maxNum_ * value / 100));
    });
    // Clamped like any other count, so the window starts at 0 when maxNum_ is 0.
    setCount(1);
}

void ResourceUseLayer::setCount(int count) {
    count_ = std::clamp(count, 0, maxNum_);
    label("lab_num").setText(fmt::format("{}/{}", groupedText(static_cast<double>(count_)),
                                         groupedText(static_cast<double>(maxNum_))));
    if (price_) label("lab_total").setText(convertkDecimalStyle(*price_ * count_));
    // The divisor is at least 1, so a maximum of 0 puts the slider at 0 instead of dividing by
    // zero.
    slider("slider_train_num").setSliderValue(100.0 * count_ / std::max(1, maxNum_));
}

void ResourceUseLayer::confirm() {
    // A count of 0 closes the window without calling back.
    if (count_ > 0 && callback_) callback_(count_);
    close();
}

}  // namespace lantern
