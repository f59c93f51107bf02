#pragma once

#include <optional>
#include <vector>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

struct BagRow;

/// Four gems of one kind and level into one of the next, or four materials of one colour into the next
/// colour. The player picks a kind from the grid; the places fill with what is owned of it, and the product
/// shows large once there are four.
class ObjCombineController : public UIViewController {
public:
    explicit ObjCombineController(int cateID);

private:
    void viewDidLoad() override;
    void showGrid();
    void tapRow(const BagRow& row);
    void clearView();
    void showSelection();
    void combine();
    void celebrate();
    void endCelebration();

    int cateID_;
    std::optional<int> selected_;
    std::optional<int> product_;
    bool waiting_ = false;
    /// The fading of the four places while the success plays.
    std::vector<ActionId> fades_;
};

}  // namespace lantern
