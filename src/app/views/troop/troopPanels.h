#pragma once

#include <functional>
#include <string>

#include "app/config/Amounts.h"
#include "base/Numbers.h"

// These fill the pieces that the troop layouts share.

namespace lantern {

class Label;
class LayoutView;

/// The piece `troopFacts`: a kind's picture, class, upkeep, and what it is strong and weak against.
void showTroopFacts(LayoutView& view, int kind);

/// The figure of one resource in the piece `troopCosts`.
Label& costLabel(LayoutView& view, int resourceID);
/// Writes all five figures, with 0 for a resource that the cost lacks.
void showTroopCosts(LayoutView& view, const Amounts& cost, const std::function<std::string(Amount)>& format);
/// Lets a tap on a figure lead to the screen that sells its resource. `opened` runs once that has been
/// pushed.
void addResourceShortcuts(LayoutView& view, const std::function<void()>& opened = {});

}  // namespace lantern
