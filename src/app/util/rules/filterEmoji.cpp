#include "app/util/rules/filterEmoji.h"

#include <algorithm>

#include "app/config/TextRules.h"
#include "app/models/ModuleMgr.h"

namespace lantern {
namespace {

/// UTF-8 sorts as its code points do, so ranges can be compared as bytes.
bool isEmoji(std::string_view character) {
    constexpr std::pair<std::string_view, std::string_view> ranges[] = {
        {"\u2600", "\u27BF"},          // symbols and dingbats
        {"\u2B00", "\u2BFF"},          // stars and arrows
        {"\uFE00", "\uFE0F"},          // variation selectors
        {"\U0001F000", "\U0001FAFF"},  // pictographs, faces and flags
    };
    return std::ranges::any_of(ranges, [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
}

}  // namespace

std::string filterEmoji(std::string_view text) {
    if (gModuleMgr().services().platform != DevicePlatform::Android) return std::string(text);
    std::string kept;
    while (!text.empty()) {
        const auto next = std::find_if_not(text.begin() + 1, text.end(), isContinuationByte);
        const std::string_view character(text.begin(), next);
        if (!isEmoji(character)) kept += character;
        text.remove_prefix(character.size());
    }
    return kept;
}

}  // namespace lantern
