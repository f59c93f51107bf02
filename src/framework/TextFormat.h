#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Numbers.h"

namespace lantern {

/// The value of one placeholder: `{"name", player.name}`, `{"count", 3}`.
class TextArg {
public:
    TextArg(std::string_view name, std::string_view text) : name_(name), text_(text) {}

    /// A number reads as the language writes numbers. One that names rather than counts, such as an id or a
    /// code, goes as a text.
    template <class Number>
    requires std::is_arithmetic_v<Number> TextArg(std::string_view name, Number number)
        : name_(name), text_(numberText(static_cast<double>(number))), number_(static_cast<double>(number)) {}

    const std::string& name() const { return name_; }
    /// A number's plain text.
    const std::string& text() const { return text_; }
    /// The number it was made from, or the one its text spells.
    std::optional<double> number() const;
    bool isNumber() const { return number_.has_value(); }

private:
    std::string name_;
    std::string text_;
    std::optional<double> number_;
};

using TextArgs = std::vector<TextArg>;

const TextArg* findArg(const TextArgs& args, std::string_view name);

/// Fills "%{name}" with the argument of that name ("nil" without one) and "%<name>.x" with the same under the
/// printf conversion x. "%%{" and "%%<" start no placeholder. It is one pass, so what a player typed is never
/// read as a placeholder; but every "%%" of the result becomes "%", inside the arguments too. A number given
/// as one fills "%{name}" with `marks`; "%<name>.d" writes it as printf does.
std::string fillText(std::string_view text, const TextArgs& args, const FigureMarks& marks = {});

}  // namespace lantern
