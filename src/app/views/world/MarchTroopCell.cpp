/*
 * Keeps one troop count in step with a slider, a label and three buttons. The buttons go through
 * change, which clamps, redraws and reports, while dragging the slider works out the count itself
 * and reports it.
 */
#include "app/views/world/MarchTroopCell.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/input.h"
#include "framework/ui/UISlider.h"

namespace lantern {

MarchTroopCell::MarchTroopCell(int troopID, Amount totalCount, Changed changed)
    : LayoutView("chu_zheng_ye_mia_huadong_0.json"),
      troopID_(troopID),
      total_(totalCount),
      changed_(std::move(changed)) {
    setName(fmt::format("troop_{}", troopID));
    label("lab_name").setText(objectName(troopID));
    image("img_troop").setImage(objectIcon(troopID));
    slider("slider_count").onSliderValueChanged([this](double percent) {
        // Rounds down to whole troops: 50 percent of 7 gives 3.
        count_ = static_cast<Amount>(std::floor(static_cast<double>(total_) * percent / 100));
        label("lab_count")
            .setText(fmt::format("{}/{}", convertkDecimalStyle(count_), convertkDecimalStyle(total_)));
        changed_(troopID_, count_);
    });
    onClick(button("btn_minus"), [this] { change(count_ - 1); });
    onClick(button("btn_plus"), [this] { change(count_ + 1); });
    onClick(button("btn_max"), [this] { change(total_); });
    show();
}

void MarchTroopCell::setSliderCount(Amount count) {
    // The clamp lets the buttons ask for one below 0 or above the total without checks of their
    // own.
    count_ = std::clamp<Amount>(count, 0, total_);
    show();
}

void MarchTroopCell::change(Amount count) {
    setSliderCount(count);
    changed_(troopID_, count_);
}

void MarchTroopCell::show() {
    label("lab_count")
        .setText(fmt::format("{}/{}", convertkDecimalStyle(count_), convertkDecimalStyle(total_)));
    // A total of 0 puts the slider at 0 instead of dividing by it.
    const double percent = total_ > 0 ? static_cast<double>(count_) / static_cast<double>(total_) * 100 : 0;
    slider("slider_count").setSliderValue(percent);
}

}  // namespace lantern
