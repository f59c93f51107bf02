/*
 * Answers each request from the description row of one object id. Texts and the hint are read
 * straight from a column, with an empty result when the row is absent. Pictures take a longer
 * path: fileName checks that the row names one and builds the file name, and GetIcon and GetJson
 * differ just in the file they fall back to.
 */
#include "app/config/general/DescriptionLT.h"

#include "base/Log.h"

namespace lantern {

DescriptionLT::DescriptionLT(const Tables& tables)
    : DescriptionList_(
          indexBy(tables.translatedRows<DescriptionRow>("L_Description"), &DescriptionRow::Index)) {}

std::optional<int> DescriptionLT::GetHint(int objectID) const {
    return columnOf(findRow(DescriptionList_, objectID), &DescriptionRow::Hint);
}

std::string DescriptionLT::GetIcon(int objectID, const IconOptions& options) const {
    return fileName(objectID, options).value_or("na.png");
}

std::string DescriptionLT::GetJson(int objectID, const IconOptions& options) const {
    return fileName(objectID, options).value_or("30331.json");
}

std::string DescriptionLT::text(int objectID, std::string DescriptionRow::*column) const {
    return columnOf(findRow(DescriptionList_, objectID), column).value_or("");
}

bool DescriptionLT::hasIcon(int objectID) const {
    const DescriptionRow* row = findRow(DescriptionList_, objectID);
    // A picture column of "0" means no picture, the same as an empty one.
    return row && !row->Icon.empty() && row->Icon != "0";
}

std::optional<std::string> DescriptionLT::fileName(int objectID, const IconOptions& options) const {
    if (!hasIcon(objectID)) {
        // The logged number tells the cases apart: 1 for a row without a picture, 2 for no row.
        logWarning("{}图片不存在，检查描述表 ({})", contains(objectID) ? 1 : 2, objectID);
        return std::nullopt;
    }
    // Never null here, since hasIcon has just found this row.
    const DescriptionRow* row = findRow(DescriptionList_, objectID);
    std::string name = std::string(options.prefix) + row->Icon;
    if (options.isBig) name += "_hd";
    if (options.exttype == IconOptions::Ending::png) name += ".png";
    if (options.exttype == IconOptions::Ending::json) name += ".json";
    return name;
}

}  // namespace lantern
