#pragma once

#include <string>
#include <vector>

#include "app/config/Tables.h"

namespace lantern {

/// What an object gains from a level on, in words.
struct MoreInfoDescRow {
    int Index = 0;
    int Lv = 0;
    std::string Desc;

    LANTERN_COLUMNS(Index, Lv, Desc)
};

/// The level texts of the watchtower and of the scouting research, in the current language.
class MoreInfoDescLT {
public:
    explicit MoreInfoDescLT(const Tables& tables)
        : MoreInfoList_(
              groupBy(tables.translatedRows<MoreInfoDescRow>("L_MoreInfoDesc"), &MoreInfoDescRow::Index)) {}

    /// In rising order of level; empty for an object without texts. A level between two rows has the lower
    /// one.
    const std::vector<const MoreInfoDescRow*>& GetMoreInfoList(int objectID) const {
        return findGroup(MoreInfoList_, objectID);
    }

private:
    GroupIndex<MoreInfoDescRow> MoreInfoList_;
};

}  // namespace lantern
