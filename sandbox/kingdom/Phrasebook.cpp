/*
 * Lookups go through wordsOf, which reads a language's JSON table on first use and keeps just the
 * string entries whose keys begin with "lord_". Counting always uses the English table, so a
 * translation may lack a key that was counted, and say then returns an empty string.
 */
#include "sandbox/kingdom/Phrasebook.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "sandbox/World.h"

namespace lantern::sandbox::kingdom {
namespace {

// The book needs the world's files to be built, so the shelf starts empty and phrasebook fills it
// on the first call.
struct Shelf {
    std::optional<Phrasebook> book;
};

}  // namespace

Phrasebook::Phrasebook(const Files& files) : files_(files) {}

int Phrasebook::count(std::string_view prefix) const {
    const Words& english = wordsOf(Language::English);
    int count = 0;
    // Stops at the first gap: with keys 1, 2 and 4 the count is 2, and the fourth phrase is never
    // drawn.
    while (english.contains(fmt::format("{}{}", prefix, count + 1)))
        ++count;
    return count;
}

std::string Phrasebook::say(const std::string& key, Language language) const {
    const Words& book = wordsOf(language);
    const auto found = book.find(key);
    return found == book.end() ? std::string() : found->second;
}

void Phrasebook::learn(Language language) const {
    wordsOf(Language::English);
    wordsOf(language);
}

const Phrasebook::Words& Phrasebook::wordsOf(Language language) const {
    const auto known = books_.find(language);
    if (known != books_.end()) return known->second;

    const std::string_view file = languageInfo(language).table;
    const std::optional<std::string> text = files_.read(fmt::format("language/{}.json", file));
    // With exceptions off, unreadable or malformed text gives a value that is not an object, which
    // the check below catches.
    const nlohmann::json table = nlohmann::json::parse(text.value_or(""), nullptr, false);
    // Entered before the check, so a language that fails stays cached as empty and is neither read
    // nor warned about again.
    Words& words = books_[language];
    if (!table.is_object()) {
        logWarning("sandbox: the lords find no words in {}", file);
        return words;
    }
    for (const auto& [key, value] : table.items())
        if (key.starts_with("lord_") && value.is_string()) words.emplace(key, value.get<std::string>());
    return words;
}

const Phrasebook& phrasebook(World& world) {
    std::optional<Phrasebook>& book = world.service<Shelf>().book;
    if (!book) book.emplace(world.files());
    return *book;
}

}  // namespace lantern::sandbox::kingdom
