#pragma once

#include <cstdint>
#include <optional>

#include "app/config/Amounts.h"

namespace lantern {

class BuildLT;

/// What a market of one level lets leave in a trade march, and the tax it takes. All of it is whole-number
/// arithmetic, so a total never passes the limit and a tax is never one too high.
struct MarketTerms {
    /// The most that arrives from one shipment.
    std::int64_t helpCapacity = 0;
    /// The tax in hundredths.
    std::int64_t taxPercent = 0;

    /// None without a market, or for a level that the table lacks.
    static std::optional<MarketTerms> of(const BuildLT& buildings, int marketLevel);

    /// The tax on the shipment whose arriving part is the help capacity.
    std::int64_t maxTax() const;
    /// The most that may leave in one shipment, tax included.
    std::int64_t sendLimit() const { return helpCapacity + maxTax(); }
    /// Rounded up.
    std::int64_t taxOn(std::int64_t total) const;
    /// What arrives of each resource sent: the tax is taken from each in its share, the rest of it from the
    /// first ones.
    Amounts delivered(const Amounts& sent) const;
};

}  // namespace lantern
