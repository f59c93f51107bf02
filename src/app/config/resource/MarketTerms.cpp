/*
 * Turns a market's capacity and tax rate into whole-number terms, then works out from them the tax
 * on a shipment and what is left of each resource.
 */
#include "app/config/resource/MarketTerms.h"

#include <algorithm>
#include <cmath>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "base/Numbers.h"

namespace lantern {

std::optional<MarketTerms> MarketTerms::of(const BuildLT& buildings, int marketLevel) {
    if (marketLevel <= 0) return std::nullopt;
    const std::optional<Amount> capacity = buildings.GetHelpCapacity(Build_Cate::Build_Market, marketLevel);
    const std::optional<double> tax = buildings.GetTax(Build_Cate::Build_Market, marketLevel);
    if (!capacity || !tax) return std::nullopt;
    // Rounding matters because 0.29 * 100 comes out just below 29 in floating point. The cap of 99
    // keeps the divisor in maxTax() at 1 or more.
    const auto percent = static_cast<std::int64_t>(std::llround(*tax * 100));
    return MarketTerms{.helpCapacity = *capacity, .taxPercent = std::clamp<std::int64_t>(percent, 0, 99)};
}

std::int64_t MarketTerms::maxTax() const {
    const std::int64_t kept = 100 - taxPercent;
    // Divides by the part kept, rounding up: a capacity of 1000 at 15 percent gives 15084 / 85 =
    // 177, and taxOn(1177) is again 177.
    return (helpCapacity * taxPercent + kept - 1) / kept;
}

std::int64_t MarketTerms::taxOn(std::int64_t total) const {
    if (total <= 0) return 0;
    return (total * taxPercent + 99) / 100;
}

Amounts MarketTerms::delivered(const Amounts& sent) const {
    std::int64_t total = 0;
    for (const auto& [resource, amount] : sent)
        total += std::max<std::int64_t>(0, amount);
    const std::int64_t tax = taxOn(total);
    Amounts arriving;
    std::int64_t taken = 0;
    for (const auto& [resource, amount] : sent) {
        // Shares round down, so together they may fall short of the tax. Negative amounts count as
        // 0.
        const std::int64_t share = total > 0 ? std::max<std::int64_t>(0, amount) * tax / total : 0;
        arriving[resource] = std::max<std::int64_t>(0, amount) - share;
        taken += share;
    }
    // Collects the shortfall in map order, never below 0: three amounts of 10 at 15 percent owe 5,
    // the shares take 1 each, and the first gives the other 2, leaving 7, 9 and 9.
    for (auto& [resource, amount] : arriving) {
        const std::int64_t more = std::min(amount, tax - taken);
        amount -= more;
        taken += more;
    }
    return arriving;
}

}  // namespace lantern
