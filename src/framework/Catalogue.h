#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/TextFormat.h"

namespace lantern {

/// A language table that is missing or malformed. The text names the file and the key or the place.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fixed texts of every language, by key. What the current locale lacks is taken from English.
class Catalogue {
public:
    static constexpr std::string_view fallbackLocale = "en_us";

    /// Adds a JSON object of key → text, or key → plural forms. `file` is only named in a `CatalogueError`.
    void load(std::string_view locale, std::string_view file, std::string_view json);

    const std::string& locale() const { return locale_; }
    void setLocale(std::string_view locale);

    /// The text with its placeholders filled; nothing when no table holds the key. The argument `count`
    /// chooses among plural forms.
    std::optional<std::string> translate(std::string_view key, const TextArgs& args = {}) const;

private:
    /// Russian needs "few" and "many" besides "one"; an empty form falls back to "other".
    struct Forms {
        std::string other;
        std::string one;
        std::string few;
        std::string many;
    };
    using Table = std::unordered_map<std::string, Forms>;

    const Forms* find(std::string_view locale, const std::string& key) const;
    const std::string& formFor(const Forms& forms, const TextArgs& args) const;

    std::map<std::string, Table, std::less<>> tables_;
    std::string locale_{fallbackLocale};
};

}  // namespace lantern
