/*
 * Small builders that turn config rows, object names and translated texts into the titles, heads
 * and rows of an info panel, keeping no state of their own.
 */
#include "app/logic/info/panelPieces.h"

#include "app/config/buildingdata/MoreInfoDescLT.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"

namespace lantern::panelPieces {

std::string percentText(double fraction) {
    return convertPercent(round(fraction, 4));
}

std::string keyValueLine(int objectID, std::string_view value) {
    return i18n("text_moreinfo_key_value", {{"key", objectName(objectID)}, {"value", value}});
}

ColumnHead column(std::string_view textKey, double share, ColumnAlign align) {
    return {.text = i18n(textKey), .scale = share, .align = align};
}

ColumnHead levelColumn() {
    return column("level", 0.2, ColumnAlign::Center);
}

MoreInfoSection levelTable(int objectID) {
    return {.subTitle = i18n("text_moreinfo_subtitle", {{"name", objectName(objectID)}}),
            .tbHead = {levelColumn()}};
}

// Each row has two cells, level then text, whereas levelTable supplies a head for the first alone.
std::vector<TableRow> levelTextRows(int objectID) {
    std::vector<TableRow> rows;
    for (const MoreInfoDescRow* text : lookup<MoreInfoDescLT>().GetMoreInfoList(objectID))
        rows.push_back({text->Lv, text->Desc});
    return rows;
}

}  // namespace lantern::panelPieces
