#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/config/Tables.h"

namespace lantern {

struct DescriptionRow {
    int Index = 0;
    std::string Name;
    std::string Des;
    std::string Tip;
    std::string MoreInfo;
    std::string Icon;
    std::optional<int> Hint;

    LANTERN_COLUMNS(Index, Name, Des, Tip, MoreInfo, Icon, Hint)
};

/// Which of an object's pictures is wanted: `{.isBig = true}`, `{.prefix = "avatar_"}`.
struct IconOptions {
    enum class Ending { png, json, noext };

    bool isBig = false;
    std::string_view prefix = {};
    Ending exttype = Ending::png;
};

/// The name, texts and picture of every object id in the current language. A text that an object lacks is
/// empty.
class DescriptionLT {
public:
    explicit DescriptionLT(const Tables& tables);

    bool contains(int objectID) const { return DescriptionList_.contains(objectID); }

    std::string GetName(int objectID) const { return text(objectID, &DescriptionRow::Name); }
    std::string GetDes(int objectID) const { return text(objectID, &DescriptionRow::Des); }
    std::string GetTip(int objectID) const { return text(objectID, &DescriptionRow::Tip); }
    std::string GetMoreInfo(int objectID) const { return text(objectID, &DescriptionRow::MoreInfo); }
    std::optional<int> GetHint(int objectID) const;
    /// Whether the object's row names a picture of its own.
    bool hasIcon(int objectID) const;

    /// "na.png" for an object without a picture.
    std::string GetIcon(int objectID, const IconOptions& options = {}) const;
    /// The file of an object on the world map; that of a gold tile for an object without one.
    std::string GetJson(int objectID,
                        const IconOptions& options = {.exttype = IconOptions::Ending::json}) const;

private:
    std::string text(int objectID, std::string DescriptionRow::*column) const;
    std::optional<std::string> fileName(int objectID, const IconOptions& options) const;

    KeyIndex<DescriptionRow> DescriptionList_;
};

}  // namespace lantern
