#pragma once

#include <optional>
#include <string>

#include "app/logic/info/MoreInfoData.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Shows an information panel as one scrolling column. The last level that a section names is marked in all
/// of its tables.
class MoreInformation : public WindowBase {
public:
    MoreInformation(std::string title, const MoreInfoData& info, WindowType wType = WindowType::Large);

private:
    void fitToSections();
    void addSection(const MoreInfoSection& section, std::optional<int> level);

    UIListView& sections_;
};

}  // namespace lantern
