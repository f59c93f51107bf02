#pragma once

namespace lantern {

class LayoutView;

/// Shows on the bottom bar's buttons what waits behind them, and keeps that current while the bar lives.
void addBottomBadges(LayoutView& bar);

}  // namespace lantern
