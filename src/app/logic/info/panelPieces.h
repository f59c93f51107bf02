#pragma once

#include <string>
#include <string_view>

#include "app/logic/info/MoreInfoData.h"

/// What the panels of MoreInfoLogic are put together from.
namespace lantern::panelPieces {

/// "12.35%" for 0.123456.
std::string percentText(double fraction);
/// "Troop Attack: 5%".
std::string keyValueLine(int objectID, std::string_view value);

ColumnHead column(std::string_view textKey, double share, ColumnAlign align = ColumnAlign::Left);
ColumnHead levelColumn();

/// A section titled after an object, with the level column for its only head and no rows yet.
MoreInfoSection levelTable(int objectID);
/// For an object whose levels are told in words.
std::vector<TableRow> levelTextRows(int objectID);

}  // namespace lantern::panelPieces
