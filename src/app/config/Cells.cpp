/*
 * Reads typed values out of the text of a table cell. Each `read` consumes its part from the front
 * of the `Cell`, so calls in sequence read successive values and the caller can check what is
 * left. Text that does not fit raises `BadCell`.
 */
#include "app/config/Cells.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace lantern::cells {
namespace {

constexpr std::string_view separators = " :[]";

// `from_chars` stops at the first character it cannot use, so the end is compared too: "1.5" read
// as a whole number stops at the point and is rejected. A number too large for the field fails
// through `error`.
template <class Number>
void readNumber(Cell& cell, Number& field, std::string_view expected) {
    const std::string_view word = cell.takeWord();
    const char* const last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, field);
    if (error != std::errc{} || end != last) throw BadCell(fmt::format("\"{}\" is not {}", word, expected));
}

}  // namespace

bool Cell::hasWord() const {
    return rest_.find_first_not_of(separators) != std::string_view::npos;
}

// Leading separators are dropped, the one after the word stays: "357:875" gives "357" and leaves
// ":875". The word is a view into the table's text and must not outlive it.
std::string_view Cell::takeWord() {
    if (!hasWord()) throw BadCell("a value is missing");
    rest_.remove_prefix(rest_.find_first_not_of(separators));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(separators));
    rest_.remove_prefix(word.size());
    return word;
}

// Empties the cell, so a text with blanks in it does not count as more than one value afterwards.
std::string_view Cell::takeAll() {
    return std::exchange(rest_, {});
}

void read(Cell& cell, int& field) {
    readNumber(cell, field, "a whole number");
}

void read(Cell& cell, std::int64_t& field) {
    readNumber(cell, field, "a whole number");
}

void read(Cell& cell, double& field) {
    readNumber(cell, field, "a number");
}

void read(Cell& cell, bool& field) {
    const std::string_view word = cell.takeWord();
    if (word != "0" && word != "1") throw BadCell(fmt::format("\"{}\" is neither 0 nor 1", word));
    field = word == "1";
}

void read(Cell& cell, std::string& field) {
    field = cell.takeAll();
}

// All three parts must be present, as in "357:875:0.5"; a missing rate is an error and does not
// fall back to the default of 1.
void read(Cell& cell, Yield& field) {
    read(cell, field.key);
    read(cell, field.value);
    read(cell, field.rate);
}

// The position in `names` is added to `WHITE`, so the order here must follow the enum, whose
// values must be consecutive. "PURPLE" is at position 3 and becomes `WHITE` + 3.
void read(Cell& cell, Colors& field) {
    static constexpr std::array<std::string_view, 6> names{"WHITE",  "GREEN",  "BLUE",
                                                           "PURPLE", "ORANGE", "RED"};
    const std::string_view word = cell.takeWord();
    const auto* const name = std::ranges::find(names, word);
    if (name == names.end()) throw BadCell(fmt::format("\"{}\" is not a colour", word));
    field = static_cast<Colors>(static_cast<int>(Colors::WHITE) + (name - names.begin()));
}

}  // namespace lantern::cells
