#pragma once

#include <map>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"

/// The chances of crafting: the client shows them and the server draws by them.
namespace lantern::CraftOdds {

/// Colour → chance. The chances add up to 1.
using Odds = std::map<Colors, double>;

/// White for an object without a quality.
Colors GetColor(int objectID);

/// The odds of the result's colour when these units of these materials are spent. A colour n steps above the
/// poorest one has its units over the n-th power of all units; the poorest has the rest.
Odds GetRate(const Amounts& materials);

}  // namespace lantern::CraftOdds
