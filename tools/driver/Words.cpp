/*
 * Splits a script line into words and hands them out from left to right. Quotes survive the split,
 * so a later reader can still tell a quoted text from a name, and `unquoted` removes them. The
 * other takers go through `take`, which alone moves `next_` on.
 */
#include "tools/driver/Words.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Numbers.h"

namespace lantern::driver {

std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    bool escaped = false;
    for (const char letter : text) {
        if (letter == separator && !quoted)
            pieces.emplace_back();
        else
            pieces.back() += letter;
        // After `\\` the second backslash is itself escaped, so a quote that follows it still
        // closes the text.
        if (letter == '"' && !escaped) quoted = !quoted;
        escaped = letter == '\\' && !escaped;
    }
    if (quoted) throw Failure("a quote is not closed");
    // Doubled spaces vanish here, while `""` stays, as its quotes are letters too.
    std::erase(pieces, "");
    return pieces;
}

std::string unquoted(std::string_view word) {
    if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) return std::string(word);
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const bool escaped = word[i] == '\\';
        if (escaped) ++i;
        text += escaped && word[i] == 'n' ? '\n' : word[i];
    }
    return text;
}

std::string Words::take(std::string_view what) {
    if (empty()) throw Failure(fmt::format("{} is missing", what));
    return words_[next_++];
}

double Words::takeNumber(std::string_view what) {
    const auto number = parseNumber(take(what));
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("{} must be a number", what));
    return *number;
}

std::int64_t Words::takeInteger(std::string_view what) {
    const auto number = parseInteger(take(what));
    if (!number) throw Failure(fmt::format("{} must be a whole number", what));
    return *number;
}

// Needs at least one word. Each is unquoted by itself, and one space joins them however many stood
// between.
std::string Words::takeRest(std::string_view what) {
    std::string text = unquoted(take(what));
    while (!empty())
        text += ' ' + unquoted(take(what));
    return text;
}

void Words::expectEnd() const {
    if (!empty()) throw Failure(fmt::format("{} is one word too many", words_[next_]));
}

}  // namespace lantern::driver
