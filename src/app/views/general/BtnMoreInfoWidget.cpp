/*
 * Centres a laid-out button in a band of the given size and wires the callback only if there is
 * one.
 */
#include "app/views/general/BtnMoreInfoWidget.h"

#include <utility>

#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

BtnMoreInfoWidget::BtnMoreInfoWidget(std::function<void()> callback, Size size) {
    setSize(size);
    UIPushButton& button =
        addCentered(*this, make<LayoutView>("more_info_button.json")).button("btn_more_info");
    // Lets a touch on the button also reach what lies beneath it.
    button.setSwallowsTouches(false);
    if (callback) onClick(button, std::move(callback));
}

}  // namespace lantern
