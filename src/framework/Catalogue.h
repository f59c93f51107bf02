#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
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

/// Which plural form a language takes for a number, by the common rules of languages.
class PluralRules;

/// The fixed texts of every language, by key. What the current locale lacks is taken from English.
class Catalogue {
public:
    static constexpr std::string_view fallbackLocale = "en_us";

    Catalogue();
    ~Catalogue();
    Catalogue(Catalogue&&) noexcept;
    Catalogue& operator=(Catalogue&&) noexcept;

    /// Adds a JSON object of key → text, or key → plural forms. `language` is the table's language as a
    /// language tag ("ru", "ar"), whose rules choose among its forms. `file` is only named in a
    /// `CatalogueError`.
    void load(std::string_view locale, std::string_view language, std::string_view file,
              std::string_view json);

    const std::string& locale() const { return locale_; }
    void setLocale(std::string_view locale);
    /// How numbers given to a text are written: plain until it is set.
    void setFigureMarks(FigureMarks marks) { marks_ = std::move(marks); }

    /// The text with its placeholders filled; nothing when no table holds the key. The argument `count`
    /// chooses among plural forms, by the rules of the language the text is written in.
    std::optional<std::string> translate(std::string_view key, const TextArgs& args = {}) const;

private:
    /// "zero", "one", "two", "few", "many" and "other", in this order; an empty form falls back to "other".
    using Forms = std::array<std::string, 6>;
    struct Table {
        std::unordered_map<std::string, Forms> texts;
        std::shared_ptr<const PluralRules> rules;
    };
    struct Found {
        const Forms* forms;
        const PluralRules* rules;
    };

    std::optional<Found> find(std::string_view locale, const std::string& key) const;
    static const std::string& formFor(const Found& found, const TextArgs& args);

    std::map<std::string, Table, std::less<>> tables_;
    std::string locale_{fallbackLocale};
    FigureMarks marks_;
};

}  // namespace lantern
