#pragma once

#include <optional>

#include "app/controllers/troop/TroopBuildingController.h"
#include "base/Numbers.h"

namespace lantern {

/// The base of the barracks and wall screens: every kind of one category with its idle count. A tap opens the
/// training popup, or the lock popup. A popup that was left to get resources opens again on the return.
class TrainingController : public TroopBuildingController {
protected:
    /// `category` is `ARMY` or `TRAP_ARMY`.
    TrainingController(IdPair building, int category, const Options& options);

    /// Writes the line that sums the idle counts.
    virtual void setTroopCountLab() = 0;
    /// How many may be ordered at this moment; without a value, as many as the barracks hold.
    virtual std::optional<Amount> limit() const { return std::nullopt; }

    void viewDidLoad() override;
    void onEnter() override;
    void refreshView() override;

private:
    void openKind(int kind) override;
    void openTraining(int kind);
    void updateBarracksData(int changedKind);

    int category_;
    std::optional<int> kindToReopen_;
};

}  // namespace lantern
