/*
 * Prices costs and waiting times in gold. The constructor loads the object prices, then uses them
 * to price one of each speed-up item, which gives a table from duration to gold. CheckCond passes
 * what is missing to ExchangeCoin, and GetMinGlod covers a wait from the duration table. The
 * static functions split, merge and search plain values and touch no state.
 */
#include "app/config/general/GeneralLogic.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/config/ItemLibClassify.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

struct ObjectResultRow {
    int Index = 0;
    Yields Result;

    LANTERN_COLUMNS(Index, Result)
};

Amounts speedUpTimes(const Tables& tables) {
    Amounts times;
    for (const ObjectResultRow& row : tables.rows<ObjectResultRow>("L_Object")) {
        // Only the first yield of a speed-up item counts as its time; the emptiness test must come
        // before front().
        if (ItemLibClassify::GetCateIDOID(row.Index) == objectCateID::SEEP_UP_ITEM && !row.Result.empty())
            times[row.Index] = row.Result.front().value;
    }
    return times;
}

}  // namespace

GeneralLogic::GeneralLogic(const Tables& tables)
    : GeneralLogic(tables.rows<ReplaceCondRow>("L_ReplaceCond"), speedUpTimes(tables)) {}

GeneralLogic::GeneralLogic(std::span<const ReplaceCondRow> prices, const Amounts& IDTime) {
    // Must be filled before the loop below, because ExchangeCoin reads it.
    for (const ReplaceCondRow& row : prices)
        prices_.emplace(row.Index, row);
    for (const auto& [item, seconds] : IDTime) {
        const GoldPrice price = ExchangeCoin({{item, 1}});
        // Items without a price or a positive time stay out: the recursion in
        // GetGoldFromTimeInterval needs each duration to shorten the wait. Of two items with equal
        // times, the first one read is kept.
        if (price.allPriced && seconds > 0) goldByDuration_.emplace(static_cast<double>(seconds), price.gold);
    }
}

CondCheck GeneralLogic::CheckCond(const Amounts& cost, const Holdings& owned) const {
    CondCheck check;
    Amounts missing;
    for (const auto& [id, needed] : cost) {
        const CondAmount line{ceilToAmount(owned(id)), needed};
        check.record[id] = line;
        if (!line.isMet()) missing[id] = line.needed - line.owned;
    }
    check.met = missing.empty();
    // Missing goods without a price add nothing here, so this sum alone doesn't show that gold can
    // cover the whole cost.
    check.gold = ExchangeCoin(missing).gold;
    return check;
}

GoldPrice GeneralLogic::ExchangeCoin(const Amounts& goods) const {
    GoldPrice price;
    for (const auto& [id, amount] : goods) {
        // An id may have several price rows, and their gold adds up.
        const auto [first, last] = prices_.equal_range(id);
        if (first == last) price.allPriced = false;
        for (auto entry = first; entry != last; ++entry) {
            const ReplaceCondRow& row = entry->second;
            // Negating twice turns the floor into a ceiling: 5 units at a Count of 2 give
            // -floorDiv(-5, 2) = 3 lots.
            price.gold += -floorDiv(-amount, row.Count) * row.Replace;
        }
    }
    return price;
}

std::int64_t GeneralLogic::GetMinGlod(double seconds) const {
    // Written as a negation so that NaN also ends here; the second test protects rbegin().
    if (!(seconds > 0) || goldByDuration_.empty()) return 0;
    const auto& [longest, goldOfLongest] = *goldByDuration_.rbegin();
    const double wholeItems = std::floor(seconds / longest);
    // The remainder is shorter than the longest item, so the lookup it starts always finds a
    // covering entry. With a longest item of 3600, a wait of 9000 takes 2 of them and leaves 1800.
    const std::int64_t rest = GetGoldFromTimeInterval(std::fmod(seconds, longest));
    return floorToAmount(wholeItems * static_cast<double>(goldOfLongest) + static_cast<double>(rest));
}

// Requires a wait no longer than the longest duration. With 60 s for 2 gold and 300 s for 8, a
// wait of 100 compares 8 with 2 plus the price of the remaining 40 s, again 2, and returns 4.
std::int64_t GeneralLogic::GetGoldFromTimeInterval(double seconds) const {
    if (!(seconds > 0)) return 0;
    const auto covering = goldByDuration_.lower_bound(seconds);
    if (covering == goldByDuration_.begin() || covering->first == seconds) return covering->second;
    const auto& [shorter, goldOfShorter] = *std::prev(covering);
    return std::min(covering->second, goldOfShorter + GetGoldFromTimeInterval(seconds - shorter));
}

SeparatedCond GeneralLogic::SeparateCond(const Amounts& cost, std::span<const IdRange> list) {
    SeparatedCond parts;
    for (const auto& line : cost)
        (ValueIsInList(line.first, list) ? parts.listed : parts.others).insert(line);
    return parts;
}

bool GeneralLogic::ValueIsInList(int value, std::span<const IdRange> list) {
    return std::ranges::any_of(list, [value](const IdRange& range) { return range.contains(value); });
}

Amounts GeneralLogic::MergeCond(Amounts first, const Amounts& second) {
    for (const auto& [id, amount] : second)
        first[id] += amount;
    return first;
}

std::vector<std::string> GeneralLogic::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at position 0 forever, so it leaves the text as one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace lantern
