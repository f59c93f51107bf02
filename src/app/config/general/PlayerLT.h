#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/config/Tables.h"
#include "app/config/general/KeywordFilter.h"

namespace lantern {

struct AvatarRow {
    int Index = 0;
    std::string avararID;  ///< The picture.

    LANTERN_COLUMNS(Index, avararID)
};

/// What other players get to see of a player: the portrait, and typed texts without their banned words.
class PlayerLT {
public:
    explicit PlayerLT(const Tables& tables);

    FilteredText CheckLeachKeyWord(std::string_view text) const { return filter_.filter(text); }

    bool hasAvatar(int index) const { return AvatarList_.contains(index); }
    /// The picture of an avatar; that of the first for a number that is none.
    std::string GetIcon(int index) const;
    /// By ascending number.
    std::vector<AvatarRow> GetAllIcon() const;

private:
    KeywordFilter filter_;
    KeyIndex<AvatarRow> AvatarList_;
};

}  // namespace lantern
