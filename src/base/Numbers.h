#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// Counts of things: resources, troops, gold, seconds.
using Amount = std::int64_t;

/// 14 significant digits, with no trailing zeros or point: 0.1 + 0.2 reads "0.3".
std::string numberText(double value);

/// How a language writes a number: the mark between each three figures of its whole part, and the one before
/// its decimals. The default writes it as `numberText` does.
struct FigureMarks {
    std::string group;
    char decimal = '.';
};

/// "-1.234,5" for "-1234.5" and German marks. A text that is no plain number, such as "1e+21", stays as it
/// stands.
std::string withFigureMarks(std::string plain, const FigureMarks& marks);

/// The number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);
/// A count or id that came from outside, in the one form that spells it: decimal digits alone, with no sign,
/// blank or leading zero, so that two texts never stand for one number.
std::optional<std::int64_t> parseDigits(std::string_view text);

/// These round toward minus infinity. A divisor of 0 gives 0.
Amount floorDiv(Amount value, Amount divisor);
Amount floorMod(Amount value, Amount divisor);

/// The exact result, or nothing where it would pass the range of an amount.
std::optional<Amount> addAmounts(Amount a, Amount b);
std::optional<Amount> multiplyAmounts(Amount a, Amount b);
/// Held at the nearest limit: a huge figure stays huge and never turns negative.
Amount clampedSum(Amount a, Amount b);
Amount clampedProduct(Amount a, Amount b);

/// These stay defined for any input: NaN gives 0, and what does not fit gives the nearest limit.
Amount floorToAmount(double value);
Amount ceilToAmount(double value);

}  // namespace lantern
