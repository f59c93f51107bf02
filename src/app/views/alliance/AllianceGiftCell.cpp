/*
 * Shows one gift from its own copy of the record and redraws the time left each second, while
 * opening it is left to the manager.
 */
#include "app/views/alliance/AllianceGiftCell.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/input.h"

namespace lantern {

AllianceGiftCell::AllianceGiftCell(AllianceGift gift)
    : LayoutView("li_wu_huadong.json"), gift_(std::move(gift)) {
    setName(fmt::format("gift_{}", gift_.index));
    // The first reward gives the row its name and picture; without rewards the layout's own stay.
    if (!gift_.reward.empty()) {
        const int chest = gift_.reward.front().key();
        label("lab_name").setText(objectName(chest));
        image("img_gift").setImage(objectIcon(chest));
    }
    onClick(button("btn_open"), [this] {
        // Index 0 sends no request and starts no waiting.
        if (gift_.index == 0) return;
        WaitingView::startWaiting(button("btn_open"));
        sharedMgr<AllianceExtMgr>().ReqGetAllianceGift(gift_.index);
    });
    showCountdown();
    every(1, [this] { showCountdown(); });
}

// A gift without time info, or one whose time has run out, shows zero and not a negative time.
void AllianceGiftCell::showCountdown() {
    const double left =
        gift_.timeInfo ? std::max<double>(0, static_cast<double>(gift_.timeInfo->remaining())) : 0;
    label("lab_countdown").setText(getTimeStringBySeconds(left));
}

}  // namespace lantern
