#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/config/RowReader.h"

namespace lantern {

/// How often a good may be bought: the kind of limit and its count.
struct PurchaseLimit {
    int key = 0;
    int value = 0;

    bool operator==(const PurchaseLimit&) const = default;
};

inline void read(cells::Cell& cell, PurchaseLimit& limit) {
    cells::read(cell, limit.key);
    cells::read(cell, limit.value);
}

/// One good of any shop's catalogue.
struct ShopRow {
    int Index = 0;
    Amounts Cond;  ///< The price; for a castle's gift, the castle and the level it needs.
    Yields Result;
    PurchaseLimit LimitCount;
    int ShopState = 0;
    Amounts oldCond;
    int first = 0;
    std::optional<Yields> firstResult;
    int DetailTab = 0;  ///< Of `DetailTabs` or `AllianceDetailTabs`; in the buff shop, the buff's property.

    LANTERN_COLUMNS(Index, Cond, Result, LimitCount, ShopState, oldCond, first, firstResult, DetailTab)
};

}  // namespace lantern
