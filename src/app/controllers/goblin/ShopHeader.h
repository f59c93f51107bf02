#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

// The head of the goblin's shop screens: the goblin shop's picture, its description and the shop's countdown.

void showShopHeader(LayoutView& screen);
/// Keeps the last text once the window has run out.
void showShopCountdown(LayoutView& screen, int managerID);

}  // namespace lantern
