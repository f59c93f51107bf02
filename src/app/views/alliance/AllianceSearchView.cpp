/*
 * Connects a search box and its two buttons to callbacks that the owner supplies. The box starts
 * disabled, and either a view event or a call to setEnabled opens it, while setBtnState picks
 * which button shows.
 */
#include "app/views/alliance/AllianceSearchView.h"

#include <algorithm>
#include <cctype>

#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/util/view/input.h"
#include "framework/ui/UIInput.h"

namespace lantern {

namespace {

std::string lowered(std::string_view text) {
    std::string low(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a byte of UTF-8 text can be as a plain char.
    std::ranges::transform(low, low.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

}  // namespace

AllianceSearchView::AllianceSearchView() : LayoutView("lian_meng_huandong_3.json") {
    setEnabled(false);
    onClick(button("btn_view"), [this] {
        // The callback is looked up at the tap, so it can be set after construction.
        if (view_) view_(field("panel_input").getText());
    });
    onClick(button("btn_cancel"), [this] {
        field("panel_input").setText("");
        if (cancel_) cancel_();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_editbox_enable_change&) { setEnabled(true); });
}

void AllianceSearchView::setBtnState(std::string_view state) {
    const std::string low = lowered(state);
    if (low != "cancel" && low != "view") return;
    button("btn_cancel").setVisible(low == "cancel");
    button("btn_view").setVisible(low == "view");
}

void AllianceSearchView::addReturnListener(Listener listener) {
    field("panel_input").onReturn(std::move(listener));
}

void AllianceSearchView::setEnabled(bool enabled) {
    field("panel_input").setEnabled(enabled);
}

}  // namespace lantern
