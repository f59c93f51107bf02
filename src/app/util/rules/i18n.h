#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/constant/Language.h"
#include "framework/Catalogue.h"

namespace lantern {

class Files;

/// How the language writes the figures of a number.
FigureMarks figureMarks(const LanguageInfo& info);

/// A catalogue set to a language, of its table and English's, which fills what it lacks; the game speaks no
/// other. Throws `CatalogueError`.
Catalogue localize(const Files& files, Language language);

/// The text of a key in the game's language: `i18n("activity_reward_index", {{"index", 3}})`. A key that no
/// language has is logged as a problem and stands for itself.
std::string i18n(std::string_view key, const TextArgs& args = {});

/// The same for a key that may well have no text, such as one made from a server's code.
std::optional<std::string> findText(std::string_view key, const TextArgs& args = {});

}  // namespace lantern
