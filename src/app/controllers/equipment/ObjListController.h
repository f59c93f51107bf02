#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/controllers/general/UIViewController.h"
#include "app/views/equipment/CardGrid.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The player's equipment, gems or materials in one grid, four to a row, the best first. A tap hands the
/// object to the opener's action. The grid is built again on every change of its category in the bag; cards,
/// of which a player may hold hundreds, get cells only as they come into view.
class ObjListController : public UIViewController {
public:
    ObjListController(int cateID, std::function<void(IdPair)> action);

private:
    void viewDidLoad() override;
    void showGrid();
    void tap(IdPair id);
    static std::string cellName(IdPair id);

    int cateID_;
    std::function<void(IdPair)> action_;
    CardGrid cards_;
    /// The gem or material tapped last.
    std::optional<IdPair> chosen_;
};

}  // namespace lantern
