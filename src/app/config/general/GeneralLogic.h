#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "app/constant/IdRange.h"

namespace lantern {

/// `Replace` gold stands in for `Count` of the object `Index`, or for any started part of that many.
struct ReplaceCondRow {
    int Index = 0;
    std::int64_t Count = 1;
    std::int64_t Replace = 0;

    LANTERN_COLUMNS(Index, Count, Replace)
};

/// One line of a cost, against what the player has.
struct CondAmount {
    std::int64_t owned = 0;
    std::int64_t needed = 0;

    bool isMet() const { return owned >= needed; }
    bool operator==(const CondAmount&) const = default;
};

struct CondCheck {
    bool met = true;
    std::map<int, CondAmount> record;
    std::int64_t gold = 0;  ///< For what is missing and can be bought.
};

struct GoldPrice {
    bool allPriced = true;
    std::int64_t gold = 0;  ///< For the objects that have a price.
};

struct SeparatedCond {
    Amounts others;
    Amounts listed;
};

/// Checks costs, and prices missing goods and waiting time in gold. Client and sandbox both reach it as they
/// do a lookup, so what a screen quotes is what the server charges.
class GeneralLogic {
public:
    /// How much of an object the player holds.
    using Holdings = std::function<double(int objectID)>;

    explicit GeneralLogic(const Tables& tables);
    /// `IDTime` is speed-up item → the seconds it saves.
    GeneralLogic(std::span<const ReplaceCondRow> prices, const Amounts& IDTime);

    /// A fraction of an owned unit counts as a whole one.
    CondCheck CheckCond(const Amounts& cost, const Holdings& owned) const;
    GoldPrice ExchangeCoin(const Amounts& goods) const;
    /// The gold that skips a wait, priced from the speed-up items. It is no search for the cheapest mix: each
    /// step takes one item that covers the rest, or the next shorter one and goes on.
    std::int64_t GetMinGlod(double seconds) const;

    static SeparatedCond SeparateCond(const Amounts& cost, std::span<const IdRange> list);
    static bool ValueIsInList(int value, std::span<const IdRange> list);
    static Amounts MergeCond(Amounts first, const Amounts& second);
    /// Keeps empty pieces.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

private:
    std::int64_t GetGoldFromTimeInterval(double seconds) const;

    std::multimap<int, ReplaceCondRow> prices_;
    std::map<double, std::int64_t> goldByDuration_;
};

}  // namespace lantern
