#include "sandbox/kingdom/Phrasebook.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace lantern::sandbox::kingdom {

Phrasebook::Phrasebook(const Files& files)
    : chinese_(read(files, "local_zh_cn")), english_(read(files, "local_en_us")) {}

int Phrasebook::count(std::string_view prefix) const {
    int count = 0;
    while (english_.contains(fmt::format("{}{}", prefix, count + 1)))
        ++count;
    return count;
}

std::string Phrasebook::say(const std::string& key, bool inChinese) const {
    const Words& book = inChinese ? chinese_ : english_;
    const auto found = book.find(key);
    return found == book.end() ? std::string() : found->second;
}

Phrasebook::Words Phrasebook::read(const Files& files, std::string_view file) {
    const std::optional<std::string> text = files.read(fmt::format("language/{}.json", file));
    const nlohmann::json table = nlohmann::json::parse(text.value_or(""), nullptr, false);
    Words words;
    if (!table.is_object()) {
        logWarning("sandbox: the lords find no words in {}", file);
        return words;
    }
    for (const auto& [key, value] : table.items())
        if (key.starts_with("lord_") && value.is_string()) words.emplace(key, value.get<std::string>());
    return words;
}

}  // namespace lantern::sandbox::kingdom
