/*
 * Stars out keywords in a copy of the text, one keyword after another. The constructor prepares
 * the list that filter walks, and mask edits the shared result in place, so a shorter keyword sees
 * the stars left by longer ones.
 */
#include "app/config/general/KeywordFilter.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/config/TextRules.h"
#include "base/Log.h"

namespace lantern {
namespace {

bool isInsideLongerWord(std::string_view text, std::size_t start, std::string_view keyword) {
    if (getCodeByStr(keyword) == ScriptClass::CJK) return false;  // Chinese has no blanks between its words.
    // At the end of the text the second substr starts exactly at its size, which is allowed and
    // yields an empty view.
    return (start > 0 && compareIsSameCode(keyword, text.substr(start - 1))) ||
           compareIsSameCode(keyword, text.substr(start + keyword.size()));
}

void mask(FilteredText& result, std::string_view keyword) {
    std::string& text = result.text;
    for (auto at = text.find(keyword); at != std::string::npos;
         at = text.find(keyword, at + keyword.size())) {
        if (isInsideLongerWord(text, at, keyword)) continue;
        logInfo("masked the keyword {}", keyword);
        // The replacement has the same length, so the search position stays valid.
        text.replace(at, keyword.size(), keyword.size(), '*');
        result.masked = true;
    }
}

}  // namespace

KeywordFilter::KeywordFilter(std::vector<std::string> keywords) : keywords_(std::move(keywords)) {
    // An empty keyword would match everywhere without moving the search in mask forward, and the
    // loop would not end.
    std::erase(keywords_, "");
    std::ranges::stable_sort(keywords_, std::greater{}, [](const std::string& word) { return word.size(); });
}

FilteredText KeywordFilter::filter(std::string_view text) const {
    FilteredText result{std::string(text)};
    for (const std::string& keyword : keywords_)
        mask(result, keyword);
    return result;
}

}  // namespace lantern
