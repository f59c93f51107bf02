#pragma once

#include <optional>
#include <set>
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

/// Names the lords of a new kingdom, their cities and their alliances, each put together from the parts
/// of its language's book and drawn again while it is taken, so that no two are alike and none needs a
/// number. A name is taken once any lord, city or alliance of the kingdom bears it, or a player's city
/// could: the names that new players' cities are given are never a lord's.
class Namer {
public:
    explicit Namer(Random& random);

    /// Counts a name that the kingdom has already, such as a player's.
    void take(const std::string& name);
    /// In the lord's language, or in English if that language has no free name left.
    std::string lord(Language language);
    std::string city(Language language);
    /// None once the language has no free name left within an alliance's 16 bytes.
    std::optional<AllianceName> alliance(Language language, int number);

private:
    std::optional<std::string> draw(Language language, int kind);

    Random& random_;
    std::set<std::string, std::less<>> taken_;
};

/// The language of the lord's name, which is also the language of the lord's letters. A lord of a kingdom
/// peopled before lords kept their language speaks Chinese when `name` is the Chinese one it could go by.
Language languageOf(const Lord& lord, std::string_view name);

}  // namespace lantern::sandbox::names
