#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lantern {

/// The value of one placeholder: `{"name", player.name}`, `{"count", 3}`.
class TextArg {
public:
    TextArg(std::string_view name, std::string_view text) : name_(name), text_(text) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> TextArg(std::string_view name, Number number)
        : name_(name), text_(textOf(static_cast<double>(number))) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    std::optional<double> number() const;

private:
    static std::string textOf(double number);

    std::string name_;
    std::string text_;
};

using TextArgs = std::vector<TextArg>;

const TextArg* findArg(const TextArgs& args, std::string_view name);

/// Fills "%{name}" with the argument of that name ("nil" without one) and "%<name>.x" with the same under the
/// printf conversion x. "%%{" and "%%<" start no placeholder. It is one pass, so what a player typed is never
/// read as a placeholder; but every "%%" of the result becomes "%", inside the arguments too.
std::string fillText(std::string_view text, const TextArgs& args);

}  // namespace lantern
