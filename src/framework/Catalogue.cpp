#include "framework/Catalogue.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace lantern {
namespace {

using Json = nlohmann::json;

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

void Catalogue::load(std::string_view locale, std::string_view file, std::string_view json) {
    const Json entries = parseTable(file, json);
    Table& table = tables_[std::string(locale)];
    for (const auto& [key, entry] : entries.items()) {
        Forms forms{formOf(entry, "other"), formOf(entry, "one"), formOf(entry, "few"),
                    formOf(entry, "many")};
        if (key.empty() || forms.other.empty())
            throw CatalogueError(fmt::format("{}: the key \"{}\" has no text", file, key));
        table[key] = std::move(forms);
    }
}

void Catalogue::setLocale(std::string_view locale) {
    if (locale.empty()) throw std::invalid_argument("a locale needs a name");
    locale_ = locale;
}

std::optional<std::string> Catalogue::translate(std::string_view key, const TextArgs& args) const {
    if (key.empty()) throw std::invalid_argument("a text needs a key");
    const std::string name(key);
    const Forms* forms = find(locale_, name);
    if (!forms) forms = find(fallbackLocale, name);
    if (!forms) return std::nullopt;
    return fillText(formFor(*forms, args), args);
}

const Catalogue::Forms* Catalogue::find(std::string_view locale, const std::string& key) const {
    const auto table = tables_.find(locale);
    if (table == tables_.end()) return nullptr;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

const std::string& Catalogue::formFor(const Forms& forms, const TextArgs& args) const {
    if (locale_ == "tr" || locale_ == "th") return forms.other;
    const TextArg* count = findArg(args, "count");
    const double number = count ? std::abs(count->number().value_or(0)) : 1;
    const auto chosen = [&forms](const std::string& form) -> const std::string& {
        return form.empty() ? forms.other : form;
    };
    // French counts nothing, and anything short of two, in the singular.
    if (locale_ == "en_FR") return number < 2 ? chosen(forms.one) : forms.other;
    if (locale_ != "en_RU") return number == 1 ? chosen(forms.one) : forms.other;
    // Russian: 1, 21, 31 take "one"; 2-4, 22-24 take "few"; other whole numbers "many"; fractions "other".
    if (number != std::floor(number)) return forms.other;
    const auto whole = static_cast<long long>(number);
    if (whole % 10 == 1 && whole % 100 != 11) return chosen(forms.one);
    if (whole % 10 >= 2 && whole % 10 <= 4 && (whole % 100 < 12 || whole % 100 > 14))
        return chosen(forms.few);
    return chosen(forms.many);
}

}  // namespace lantern
