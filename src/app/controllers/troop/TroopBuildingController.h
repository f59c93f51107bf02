#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/city/BuildingBaseController.h"
#include "app/views/troop/TroopJobBar.h"

namespace lantern {

class TroopScrollViewLayer;

/// The base of the barracks, wall and hospital screens: a grid of kinds in the layout's "panel_troops", under
/// the building's running job and over its information button.
class TroopBuildingController : public BuildingBaseController {
protected:
    struct Options {
        std::string_view layout;
        QueueType queueType;
        std::string cellLayout = "troop_cell.json";
        std::optional<std::string> cancelTip{};
        /// For a grid with panels of the layout below it: see `TroopScrollViewLayer::Options`.
        bool wholeRows = false;
    };

    TroopBuildingController(IdPair building, const Options& options);

    TroopScrollViewLayer& grid() const { return grid_; }
    /// A cell was tapped.
    virtual void openKind(int kind) = 0;

private:
    TroopScrollViewLayer& addGrid(const Options& options);

    TroopScrollViewLayer& grid_;
    TroopJobBar jobBar_;
};

}  // namespace lantern
