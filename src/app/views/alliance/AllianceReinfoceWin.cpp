/*
 * Fills a two-button window with the troops housed out of the whole room, and gives the caller's
 * callback to the left button.
 */
#include "app/views/alliance/AllianceReinfoceWin.h"

#include <fmt/core.h>

#include "app/util/rules/i18n.h"

namespace lantern {

AllianceReinfoceWin::AllianceReinfoceWin(Params params)
    : WindowWithTwoButton({.title = i18n("alliance_reinfoce"), .layout = "lian_meng5_reinfoce.json"}) {
    setName("AllianceReinfoceWin");
    // The params carry the room left, so 300 left of 1000 shows as 700/1000.
    const Amount housed = params.marchSize - params.capacity;
    label("lab_troopcount").setText(fmt::format("{}/{}", housed, params.marchSize));
    setLeftButtonTitleText(i18n("btn_title_sure"));
    setRightButtonTitleText(i18n("btn_title_cancel"));
    addLeftButtonListener(std::move(params.callback));
}

}  // namespace lantern
