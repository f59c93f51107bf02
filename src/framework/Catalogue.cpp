/*
 * Reads JSON language tables into texts by key, with one slot for each plural form, and picks the
 * form for a number by ICU's rules. A lookup tries the current locale, then the fallback. It
 * carries along the rules of the table that held the text, so an English text shown in a Russian
 * game still takes its form by English rules.
 */
#include "framework/Catalogue.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

namespace lantern {

class PluralRules {
public:
    explicit PluralRules(std::string_view language) {
        UErrorCode status = U_ZERO_ERROR;
        rules_.reset(icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
        if (U_FAILURE(status) || !rules_)
            throw CatalogueError(fmt::format("there are no plural rules for \"{}\"", language));
    }

    /// "one", "few" and so on.
    std::string formOf(double number) const {
        std::string form;
        rules_->select(number).toUTF8String(form);
        return form;
    }

private:
    std::unique_ptr<icu::PluralRules> rules_;
};

namespace {

using Json = nlohmann::json;

// The order fixes each form's slot in `Forms`, and "other" must stay last, since `otherForm` is
// counted from the end.
constexpr std::array<std::string_view, 6> formNames{"zero", "one", "two", "few", "many", "other"};
constexpr std::size_t otherForm = formNames.size() - 1;

Json parseTable(std::string_view file, std::string_view text) {
    try {
        Json table = Json::parse(text);
        if (!table.is_object()) throw CatalogueError(fmt::format("{}: not a table of texts", file));
        return table;
    } catch (const Json::exception& error) {
        throw CatalogueError(fmt::format("{}: {}", file, error.what()));
    }
}

/// Empty when the entry has no such form. A plain text is its own form "other".
std::string formOf(const Json& entry, std::string_view form) {
    if (entry.is_string()) return form == "other" ? entry.get<std::string>() : "";
    const auto text = entry.find(form);
    return text != entry.end() && text->is_string() ? text->get<std::string>() : "";
}

}  // namespace

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

void Catalogue::load(std::string_view locale, std::string_view language, std::string_view file,
                     std::string_view json) {
    const Json entries = parseTable(file, json);
    Table& table = tables_[std::string(locale)];
    // The first load for a locale settles its rules; later tables for it only add texts, and their
    // `language` goes unread.
    if (!table.rules) table.rules = std::make_shared<const PluralRules>(language);
    for (const auto& [key, entry] : entries.items()) {
        Forms forms;
        std::ranges::transform(formNames, forms.begin(),
                               [&entry](std::string_view form) { return formOf(entry, form); });
        // "other" is the one form that must be there, since `formFor` falls back to it. Entries
        // before the faulty one stay loaded.
        if (key.empty() || forms[otherForm].empty())
            throw CatalogueError(fmt::format("{}: the key \"{}\" has no text", file, key));
        table.texts[key] = std::move(forms);
    }
}

void Catalogue::setLocale(std::string_view locale) {
    if (locale.empty()) throw std::invalid_argument("a locale needs a name");
    // No table need exist for this name: lookups then find only the fallback's texts.
    locale_ = locale;
}

std::optional<std::string> Catalogue::translate(std::string_view key, const TextArgs& args) const {
    if (key.empty()) throw std::invalid_argument("a text needs a key");
    const std::string name(key);
    auto found = find(locale_, name);
    if (!found) found = find(fallbackLocale, name);
    if (!found) return std::nullopt;
    return fillText(formFor(*found, args), args, marks_);
}

// Without a `count` the number is 1, and a `count` that spells no number is 0. The sign is
// dropped, so -1 reads like 1. In Russian, 3 gives "few", which is slot 3; if the table left that
// slot empty, "other" is used.
const std::string& Catalogue::formFor(const Found& found, const TextArgs& args) {
    const TextArg* count = findArg(args, "count");
    const double number = count ? count->number().value_or(0) : 1;
    const auto form = std::ranges::find(formNames, found.rules->formOf(std::abs(number)));
    if (form == formNames.end()) return (*found.forms)[otherForm];
    const std::string& text =
        (*found.forms)[static_cast<std::size_t>(std::distance(formNames.begin(), form))];
    return text.empty() ? (*found.forms)[otherForm] : text;
}

// The result points into the tables, so it is for use at once, before another load changes them.
std::optional<Catalogue::Found> Catalogue::find(std::string_view locale, const std::string& key) const {
    const auto table = tables_.find(locale);
    if (table == tables_.end()) return std::nullopt;
    const auto entry = table->second.texts.find(key);
    if (entry == table->second.texts.end()) return std::nullopt;
    return Found{&entry->second, table->second.rules.get()};
}

}  // namespace lantern
