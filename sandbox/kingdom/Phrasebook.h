#pragma once

#include <map>
#include <string>

#include "app/constant/Language.h"
#include "base/Files.h"

namespace lantern::sandbox {
class World;
}

namespace lantern::sandbox::kingdom {

/// The words that the lords know, in each of the game's languages, read from its own language files, where a
/// translation finds them too. The keys of a kind run from 1: "lord_chat_1", "lord_chat_2" and so on. A
/// language is read when it is first spoken.
class Phrasebook {
public:
    explicit Phrasebook(const Files& files);

    /// How many phrases there are of the kind whose keys begin so.
    int count(std::string_view prefix) const;
    /// Empty for a key that the book lacks.
    std::string say(const std::string& key, Language language) const;
    /// Reads a language now, with the English that counts the phrases, rather than when it is first spoken.
    void learn(Language language) const;

private:
    using Words = std::map<std::string, std::string, std::less<>>;

    const Words& wordsOf(Language language) const;

    const Files& files_;
    /// Filled as languages are spoken; the book is read-only to its callers.
    mutable std::map<Language, Words> books_;
};

/// The kingdom's one book, shared by all who speak, so that each language is read once.
const Phrasebook& phrasebook(World& world);

}  // namespace lantern::sandbox::kingdom
