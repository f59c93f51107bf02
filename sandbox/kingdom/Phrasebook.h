#pragma once

#include <map>
#include <string>

#include "base/Files.h"

namespace lantern::sandbox::kingdom {

/// The words that the lords know, in Chinese and in English, read from the game's own language files, where
/// a translation finds them too. The keys of a kind run from 1: "lord_chat_1", "lord_chat_2" and so on.
class Phrasebook {
public:
    explicit Phrasebook(const Files& files);

    /// How many phrases there are of the kind whose keys begin so.
    int count(std::string_view prefix) const;
    /// Empty for a key that the book lacks.
    std::string say(const std::string& key, bool inChinese) const;

private:
    using Words = std::map<std::string, std::string, std::less<>>;

    static Words read(const Files& files, std::string_view file);

    Words chinese_;
    Words english_;
};

}  // namespace lantern::sandbox::kingdom
