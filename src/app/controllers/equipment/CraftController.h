#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/controllers/general/UIViewController.h"
#include "app/models/item/BagMgr.h"

namespace lantern {

class Sprite;
class TimeLBSpeedUpAndCancelView;

/// The forge. Up to four units of material go into the places; when they make a recipe, its card, the odds of
/// each colour, the time and the costs show, and it can be forged in time or at once for gold. While a job
/// runs the places hold its materials and nothing can be changed. The grid shows the bag less what lies in
/// the places.
class CraftController : public UIViewController {
public:
    CraftController();

private:
    static constexpr int Slots = 4;
    static constexpr int SparkFrames = 5;
    static constexpr double SparkFrameSeconds = 0.2;
    /// Whole seconds, from and to, before a side's first burst and between its later ones.
    static constexpr std::pair<int, int> FirstSparkWait{0, 2};
    static constexpr std::pair<int, int> LaterSparkWait{1, 3};

    void viewDidLoad() override;
    void viewDidAppear() override;
    bool isBusy() const;
    void startSparks(Sprite& side);
    void burstLater(Sprite& sparks, std::pair<int, int> wait);
    void followBag();
    void dropUnowned();
    void readBag();
    void showGrid();
    void putIn(int materialID);
    void takeOut(int slot);
    void clearSlots(bool giveBack);
    void showSlot(int slot);
    void showMatch();
    void pointTutorialAt(bool canCraft);
    std::vector<int> slotted() const;
    void craft(bool instant);
    void followJob();
    void fillFromJob();
    void pickRecipe(const std::vector<int>& units);

    std::array<std::optional<int>, Slots> slots_{};
    BagMgr::Rows rows_;
    std::optional<int> recipe_;
    Amount price_ = 0;
    bool fromRecipes_ = false;
    TimeLBSpeedUpAndCancelView* bar_ = nullptr;
};

}  // namespace lantern
