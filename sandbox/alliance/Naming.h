#pragma once

#include <optional>
#include <string>

#include "sandbox/alliance/Alliances.h"

/// The names and tags of alliances: each is the kingdom's only one, whatever the case of its letters.
namespace lantern::sandbox::alliance {

/// The numbering of languages runs from 0 to this.
inline constexpr int LastLanguage = 17;
/// In bytes of the text.
inline constexpr std::size_t LongestName = 16;
inline constexpr std::size_t TagLength = 3;

std::optional<Entry> named(World& world, const std::string& name);
std::optional<Entry> tagged(World& world, const std::string& sign);

/// Refuses a name or tag that is empty, too long, no sound UTF-8, holds filtered words, hidden characters or
/// any white space but single spaces between words, or is taken by another alliance than `self`. A tag is
/// three letters or digits.
void requireFitName(Player& player, const std::string& name, const std::string& sign, int self = 0);

}  // namespace lantern::sandbox::alliance
