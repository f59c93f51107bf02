#pragma once

#include <string>
#include <string_view>

#include "app/constant/Language.h"
#include "base/Random.h"

namespace lantern::sandbox {
class Lord;
}

namespace lantern::sandbox::names {

struct AllianceName {
    std::string name;
    /// Three letters, in capitals, the same in every language.
    std::string tag;
};

/// A lord's name as a lord of `language` would be called. The `number` keeps names apart: no two lords,
/// nor two alliances, are named the same. The `shift`, drawn once for a kingdom, makes each kingdom's names
/// its own. Chinese and English lords are named as they always were, so that old kingdoms read alike.
std::string lord(Language language, int number, int shift);
/// Draws once from `random` in every language, so that a kingdom is drawn alike whatever it speaks.
AllianceName alliance(Language language, Random& random, int number, int shift);

/// The language of the lord's name, which is also the language of the lord's letters. A lord of a kingdom
/// peopled before lords kept their language speaks Chinese when `name` is the Chinese one it could go by.
Language languageOf(const Lord& lord, std::string_view name);

}  // namespace lantern::sandbox::names
