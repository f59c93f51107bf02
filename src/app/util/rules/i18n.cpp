/*
 * Loads the text tables of a language and finds texts in them by key. `localize` builds a
 * catalogue and hands it back; lookups go to the one that `gModuleMgr` holds, through `findText`.
 * `i18n` adds a log entry and a visible substitute when that finds nothing.
 */
#include "app/util/rules/i18n.h"

#include <fmt/format.h>

#include <utility>

#include "app/models/ModuleMgr.h"
#include "base/Files.h"
#include "base/Log.h"

namespace lantern {

FigureMarks figureMarks(const LanguageInfo& info) {
    return {.group = std::string(info.groupMark), .decimal = info.decimalMark};
}

Catalogue localize(const Files& files, Language language) {
    Catalogue catalogue;
    const LanguageInfo& chosen = languageInfo(language);
    for (const LanguageInfo& info : languages) {
        // When the chosen language is itself the fallback, this lets one table through instead of
        // two.
        if (info.language != language && info.locale != Catalogue::fallbackLocale) continue;
        const std::string file = fmt::format("language/{}.json", info.table);
        const auto json = files.read(file);
        // A missing fallback table is as fatal as a missing chosen one.
        if (!json) throw CatalogueError(file + ": the file is missing");
        catalogue.load(info.locale, info.tag, file, *json);
    }
    catalogue.setLocale(chosen.locale);
    catalogue.setFigureMarks(figureMarks(chosen));
    return catalogue;
}

std::string i18n(std::string_view key, const TextArgs& args) {
    if (auto text = findText(key, args)) return std::move(*text);
    logProblem("there is no text \"{}\"", key);
    return std::string(key);
}

std::optional<std::string> findText(std::string_view key, const TextArgs& args) {
    return gModuleMgr().catalogue().translate(key, args);
}

}  // namespace lantern
