/*
 * Converts between text and numbers and does arithmetic on amounts. Text that does not fit the
 * expected form gives nothing rather than a partial value. The clamped functions build on the
 * checked ones and choose a limit only when those report an overflow.
 */
#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lantern {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;

    const char* end = text.data() + text.find_last_not_of(Blanks) + 1;
    Number value{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // The whole text must be used up, so "12abc" fails, as does a number too large for the type. A
    // leading plus is not accepted either.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

Amount toAmount(double whole) {
    constexpr double Limit = 9e18;
    // The limit lies a little inside the 64-bit range, because casting a double from outside it is
    // undefined. NaN is handled first, since clamping would let it through to the cast.
    return std::isnan(whole) ? 0 : static_cast<Amount>(std::clamp(whole, -Limit, Limit));
}

}  // namespace

std::string numberText(double value) {
    // Negative zero also equals 0, so it is written "0" and not "-0".
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value);
}

std::string withFigureMarks(std::string plain, const FigureMarks& marks) {
    if (plain.empty() || plain.find_first_not_of("-.0123456789") != std::string::npos) return plain;
    const std::size_t firstFigure = plain.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string text = plain.substr(point);
    std::ranges::replace(text, '.', marks.decimal);
    std::size_t end = point;
    // Takes groups of three from the right while more than three figures remain, so "123" gets no
    // leading mark. With marks "." and ",", "-1234567.5" starts as ",5", grows to ".567,5" and
    // ".234.567,5", and then receives the remaining "-1".
    for (; end > firstFigure + 3; end -= 3)
        text.insert(0, marks.group + plain.substr(end - 3, 3));
    return plain.substr(0, end) + text;
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // The parser also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<std::int64_t> parseDigits(std::string_view text) {
    const bool isPlain = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // "0" alone passes but "007" does not.
    if (!isPlain || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    return parseWhole<std::int64_t>(text);
}

Amount floorDiv(Amount value, Amount divisor) {
    return divisor == 0 ? 0 : (value - floorMod(value, divisor)) / divisor;
}

Amount floorMod(Amount value, Amount divisor) {
    if (divisor == 0) return 0;
    const Amount rest = value % divisor;
    // The remainder takes the divisor's sign: for -7 and 3, `%` gives -1, which becomes 2, and
    // `floorDiv` then gives (-7 - 2) / 3 = -3.
    return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

std::optional<Amount> addAmounts(Amount a, Amount b) {
    Amount sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

std::optional<Amount> multiplyAmounts(Amount a, Amount b) {
    Amount product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

Amount clampedSum(Amount a, Amount b) {
    using Limits = std::numeric_limits<Amount>;
    // A sum overflows only when both terms have the same sign, so the sign of `b` alone picks the
    // limit.
    return addAmounts(a, b).value_or(b > 0 ? Limits::max() : Limits::min());
}

Amount clampedProduct(Amount a, Amount b) {
    using Limits = std::numeric_limits<Amount>;
    // An overflow rules out a zero factor, so equal signs mean the product was too large.
    return multiplyAmounts(a, b).value_or((a < 0) == (b < 0) ? Limits::max() : Limits::min());
}

Amount floorToAmount(double value) {
    return toAmount(std::floor(value));
}

Amount ceilToAmount(double value) {
    return toAmount(std::ceil(value));
}

}  // namespace lantern
