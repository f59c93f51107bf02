#pragma once

#include <string>

#include "base/Random.h"

namespace lantern::sandbox::names {

/// A lord's name in both languages: the Chinese one in the lord's own manner, the English one as the
/// heralds of the west would call the same house.
struct LordName {
    std::string chinese;
    std::string english;
};

struct AllianceName {
    std::string chinese;
    std::string english;
    /// Three letters, in capitals.
    std::string tag;
};

/// The `number` keeps names apart: no two lords, nor two alliances, are named the same. The `shift`,
/// drawn once for a kingdom, makes each kingdom's names its own.
LordName lord(int number, int shift);
AllianceName alliance(Random& random, int number, int shift);

}  // namespace lantern::sandbox::names
