/*
 * Turns one word of a command into a point or a path of steps, and looks the path up among the
 * nodes a survey found. The constructor does all the parsing, so a malformed word throws before
 * any search. Each step then narrows the search to what lies below the matches of the step before,
 * and results come sorted best first, which lets `find` take the front.
 */
#include "tools/driver/Target.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/Numbers.h"
#include "tools/driver/Words.h"

namespace lantern::driver {
namespace {

std::optional<Vec2> parsePoint(std::string_view word) {
    const auto comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseNumber(word.substr(0, comma));
    const auto y = parseNumber(word.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool liesBelowAny(const Sighting& sighting, const std::vector<Sighting>& others) {
    return std::ranges::any_of(others, [&](const Sighting& other) {
        return other.node != sighting.node && other.node->contains(*sighting.node);
    });
}

void sortBestFirst(std::vector<Sighting>& matches, const Survey& survey) {
    std::ranges::stable_sort(matches, {}, [&](const Sighting& match) {
        // By the node's box, since the letters on one line differ in height.
        const Vec2 center =
            match.node->size().empty() ? match.box.center() : match.node->screenBox().center();
        // False sorts before true, so reachable nodes lead; the minus puts a greater y, higher on
        // the screen, first. Rounding puts centers at 100.2 and 99.8 on one line, to be ordered by
        // x.
        return std::tuple(!survey.reachablePoint(match), -std::round(center.y), center.x);
    });
}

}  // namespace

std::optional<TextPattern> TextPattern::parse(std::string_view word, const Lookup& lookup) {
    TextPattern pattern;
    pattern.partial_ = word.starts_with('~');
    if (pattern.partial_) word.remove_prefix(1);
    if (!word.starts_with('"') && !word.starts_with('@') && !word.starts_with('%')) return std::nullopt;
    pattern.text_ = lookup(word);
    return pattern;
}

bool TextPattern::matches(const Node& node) const {
    const auto shown = node.shownText();
    return shown && (partial_ ? shown->find(text_) != std::string::npos : *shown == text_);
}

// `word_` is declared before `point_`, so it already holds the word when `parsePoint` reads it.
Target::Target(std::string word, const Lookup& lookup) : word_(std::move(word)), point_(parsePoint(word_)) {
    if (point_) return;
    for (const std::string& piece : splitOutsideQuotes(word_, '/')) {
        const std::vector<std::string> halves = splitOutsideQuotes(piece, '#');
        const auto ordinal = halves.size() == 2 ? parseInteger(halves[1]) : std::nullopt;
        // `btn#0`, `btn#x` and `btn#1#2` are refused. So is a lone `#`, which splits into nothing,
        // so `halves[0]` exists below.
        if (halves.size() != 1 && ordinal.value_or(0) < 1)
            throw Failure(fmt::format("{} is no target", word_));
        steps_.push_back({halves[0], TextPattern::parse(halves[0], lookup), ordinal});
    }
    // `findAll` takes the first step unchecked and relies on this.
    if (steps_.empty()) throw Failure(fmt::format("{} is no target", word_));
}

std::vector<Sighting> Target::Step::matches(const Survey& survey, const std::vector<Sighting>* scope) const {
    std::vector<Sighting> all;
    for (const Sighting& sighting : survey.sightings()) {
        const bool fits = text ? text->matches(*sighting.node) : sighting.node->name() == name;
        if (fits && (!scope || liesBelowAny(sighting, *scope))) all.push_back(sighting);
    }

    // A field and the label inside it read the same, and count once.
    std::vector<Sighting> found = all;
    // Compared with the untouched `all`, since `erase_if` moves the elements of `found` while it
    // runs. The outermost match stays.
    if (text) std::erase_if(found, [&](const Sighting& match) { return liesBelowAny(match, all); });

    sortBestFirst(found, survey);
    if (!ordinal) return found;
    // Counted after sorting and over the whole scope: `row/btn#2` is the second button of all rows
    // together, and with one button there is no match.
    return *ordinal <= found.size() ? std::vector{found[*ordinal - 1]} : std::vector<Sighting>();
}

std::optional<Sighting> Target::find(const Survey& survey) const {
    const std::vector<Sighting> found = findAll(survey);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Sighting> Target::findAll(const Survey& survey) const {
    if (point_) throw Failure("this command needs a name or a text, not a point");
    std::vector<Sighting> found = steps_.front().matches(survey, nullptr);
    for (std::size_t i = 1; i < steps_.size(); ++i)
        found = steps_[i].matches(survey, &found);
    return found;
}

}  // namespace lantern::driver
