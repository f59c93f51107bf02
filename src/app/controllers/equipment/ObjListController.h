#pragma once

#include <functional>

#include "app/controllers/general/UIViewController.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The player's equipment, gems or materials in one grid, four to a row, the best first. A tap hands the
/// object to the opener's action. The grid is built again on every change of the bag.
class ObjListController : public UIViewController {
public:
    ObjListController(int cateID, std::function<void(IdPair)> action);

private:
    void viewDidLoad() override;
    void showGrid();

    int cateID_;
    std::function<void(IdPair)> action_;
};

}  // namespace lantern
