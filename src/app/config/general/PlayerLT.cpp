/*
 * Loads the banned words into a keyword filter and indexes the avatars by number. Avatar lookups
 * read that index, and an unknown number is logged and answered with the first avatar's picture.
 */
#include "app/config/general/PlayerLT.h"

#include "base/Log.h"

namespace lantern {
namespace {

constexpr int firstAvatar = 1;

struct KeywordRow {
    std::string Key;

    LANTERN_COLUMNS(Key)
};

std::vector<std::string> keywords(const Tables& tables) {
    std::vector<std::string> words;
    for (const KeywordRow& row : tables.rows<KeywordRow>("L_LeachKeyWord"))
        words.push_back(row.Key);
    return words;
}

}  // namespace

PlayerLT::PlayerLT(const Tables& tables)
    : filter_(keywords(tables)),
      AvatarList_(indexBy(tables.rows<AvatarRow>("L_Avatar"), &AvatarRow::Index)) {}

std::string PlayerLT::GetIcon(int index) const {
    const AvatarRow* row = findRow(AvatarList_, index);
    if (!row) logInfo("the index = {} in L_Avatar is nil", index);
    // The fallback row may be absent too, in which case the name is empty.
    return columnOf(row ? row : findRow(AvatarList_, firstAvatar), &AvatarRow::avararID).value_or("");
}

std::vector<AvatarRow> PlayerLT::GetAllIcon() const {
    std::vector<AvatarRow> avatars;
    for (const auto& [index, row] : AvatarList_)
        avatars.push_back(*row);
    return avatars;
}

}  // namespace lantern
