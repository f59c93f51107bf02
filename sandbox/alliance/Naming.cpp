/*
 * Looks alliances up by name or tag, ignoring case, and refuses a name and tag that do not fit.
 * Both lookups share one linear scan that folds each stored text anew. The check tests the texts
 * themselves first and leaves the two scans for last.
 */
#include "sandbox/alliance/Naming.h"

#include <algorithm>
#include <cctype>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"

namespace lantern::sandbox::alliance {
namespace {

// Folds byte by byte. The lambda takes an unsigned char because tolower is undefined for the
// negative values that bytes of UTF-8 can have as plain char.
std::string folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<Entry> findBy(World& world, const std::string& text,
                            const std::string& (Alliance::*field)() const) {
    const std::string wanted = folded(text);
    for (Entry& entry : all(world))
        if (folded((entry.record.*field)()) == wanted) return std::move(entry);
    return std::nullopt;
}

/// Single spaces between words; no other white space.
bool isSpaced(const std::string& name) {
    std::string unspaced = name;
    std::erase(unspaced, ' ');
    return !hasWhiteSpace(unspaced) && name.find("  ") == std::string::npos;
}

// The filter returns the text as it would leave it, so a difference means that it found something.
bool isFiltered(const Player& player, const std::string& text) {
    return player.lookup<PlayerLT>().CheckLeachKeyWord(text).text != text;
}

}  // namespace

std::optional<Entry> named(World& world, const std::string& name) {
    return findBy(world, name, &Alliance::name);
}

std::optional<Entry> tagged(World& world, const std::string& sign) {
    return findBy(world, sign, &Alliance::sign);
}

void requireFitName(Player& player, const std::string& name, const std::string& sign, int self) {
    // With the next line this fixes the tag at exactly three bytes: two give Err_Name_Invalid,
    // four give Err_Name_Too_Long.
    require(!name.empty() && sign.size() >= TagLength, Err_Name_Invalid);
    require(name.size() <= LongestName && sign.size() <= TagLength, Err_Name_Too_Long);
    require(isSoundName(name), Err_Name_Invalid);
    require(isSpaced(name) && !isFiltered(player, name), Err_Name_Invalid);
    require(std::ranges::all_of(sign, [](unsigned char c) { return c < 0x80 && std::isalnum(c); }),
            Err_Name_Invalid);
    // An alliance that keeps its own name or tag finds itself, which is no clash.
    const auto takenByAnother = [self](const std::optional<Entry>& found) {
        return found && found->id != self;
    };
    require(!takenByAnother(named(player.world(), name)), Err_Name_Taken);
    require(!takenByAnother(tagged(player.world(), sign)), Err_Name_Taken);
}

}  // namespace lantern::sandbox::alliance
