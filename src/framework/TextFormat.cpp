/*
 * Fills placeholders by walking the text once from the front: `placeholderAtStart` recognises one,
 * `findArg` finds its value and `convert` writes it. Values are appended to the output and not
 * scanned for placeholders. The output grows in two parts, one finished and one whose doubled
 * percent signs are still to be halved.
 */
#include "framework/TextFormat.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr std::string_view wholeConversions = "cdiouXx";
constexpr std::string_view realConversions = "EefgG";
constexpr std::string_view textConversions = "sq";

struct Placeholder {
    std::string_view name;
    char conversion;
    std::size_t length;
};

bool holds(std::string_view letters, char letter) {
    return letters.find(letter) != std::string_view::npos;
}

// A name of blanks alone comes out empty: the last search finds nothing, and adding 1 to `npos`
// wraps to 0.
std::string_view withoutBlanks(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

// For "%<count>.d", `close` is 7, the name is the 5 letters from 2, the conversion stands at 9 and
// the length is 10. What is no whole placeholder gives nothing, and the caller copies it letter by
// letter.
std::optional<Placeholder> placeholderAtStart(std::string_view text) {
    const bool named = text.starts_with("%{");
    if (!named && !text.starts_with("%<")) return std::nullopt;
    const std::size_t close = text.find(named ? "}" : ">.");
    if (close == std::string_view::npos) return std::nullopt;

    const std::string_view name = withoutBlanks(text.substr(2, close - 2));
    if (named) return Placeholder{name, 's', close + 1};
    const char letter = close + 2 < text.size() ? text[close + 2] : ' ';
    if (!holds(wholeConversions, letter) && !holds(realConversions, letter) &&
        !holds(textConversions, letter))
        return std::nullopt;
    return Placeholder{name, letter, close + 3};
}

std::string convert(const TextArg* arg, char conversion, const FigureMarks& marks) {
    if (!arg) return "nil";
    if (conversion == 's' && arg->isNumber()) return withFigureMarks(arg->text(), marks);
    if (conversion == 'q') return fmt::format("{:?}", arg->text());
    const auto number = conversion == 's' ? std::nullopt : arg->number();
    if (!number) return arg->text();
    // The braces make a string of these two characters; parentheses would take the first as a
    // repeat count.
    const std::string format{'%', conversion};
    if (holds(realConversions, conversion)) return fmt::sprintf(format, *number);
    return fmt::sprintf(format, floorToAmount(*number));
}

// Searching on from `at + 1` keeps the sign just left from pairing again, so four signs become
// two, not one.
std::string withSinglePercents(std::string text) {
    for (std::size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1))
        text.erase(at, 1);
    return text;
}

}  // namespace

std::optional<double> TextArg::number() const {
    return number_ ? number_ : parseNumber(text_);
}

const TextArg* findArg(const TextArgs& args, std::string_view name) {
    const auto arg = std::ranges::find(args, name, &TextArg::name);
    return arg == args.end() ? nullptr : &*arg;
}

std::string fillText(std::string_view text, const TextArgs& args, const FigureMarks& marks) {
    std::string settled;
    std::string open;  // What the final pass has yet to see.
    while (!text.empty()) {
        std::size_t used = 1;
        if (text.starts_with("%%{") || text.starts_with("%%<")) {
            // The escaped mark must miss the final pass, which would pair its sign with one before
            // it: "5%%%{" gives "5%%{", not "5%{".
            settled += withSinglePercents(std::exchange(open, {}));
            settled += text.substr(1, 2);
            used = 3;
        } else if (const auto placeholder = placeholderAtStart(text)) {
            open += convert(findArg(args, placeholder->name), placeholder->conversion, marks);
            used = placeholder->length;
        } else {
            open += text.front();
        }
        text.remove_prefix(used);
    }
    return settled + withSinglePercents(std::move(open));
}

}  // namespace lantern
