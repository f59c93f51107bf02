/*
 * Shows a fixed text window whose one button opens the recharge window first and then closes this
 * one, and which needs no data about any member.
 */
#include "app/views/alliance/AllianceMemGiftPopWin.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"

namespace lantern {

AllianceMemGiftPopWin::AllianceMemGiftPopWin()
    : WindowBase({.title = i18n("alliance_gift_mode"),
                  .wType = WindowType::Medium,
                  .layout = "lian_meng5_gift.json"}) {
    setName("AllianceMemGiftPopWin");
    onClick(button("btn_goto_goldshop"), [this] {
        openScreen(RechargeWinRoute{});
        closeWindow();
    });
}

}  // namespace lantern
