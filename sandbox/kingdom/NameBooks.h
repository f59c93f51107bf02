#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/constant/Language.h"

namespace lantern::sandbox::names {

using Parts = std::vector<std::string_view>;

/// A kind of name as one language puts it together: one part of each list in turn, each list's `joins`
/// entry before it. A list may hold an empty part, for a piece that a name may go without.
struct Form {
    std::vector<Parts> lists;
    std::vector<std::string_view> joins;
};

/// How a language names its lords, their cities and their alliances.
struct Book {
    Form lords;
    Form cities;
    Form alliances;
    /// A woman's house takes the woman's ending, as a Russian one does: Соколов, Соколова.
    bool housesAgree = false;
};

const Book& bookOf(Language language);

}  // namespace lantern::sandbox::names
