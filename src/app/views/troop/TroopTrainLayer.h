#pragma once

#include <functional>
#include <optional>

#include "app/constant/WholeDefine.h"
#include "app/views/troop/TroopCountWindow.h"

namespace lantern {

/// Asks how many troops to train or traps to build, and sends the request. Any reply closes it.
///
/// The slider reaches the capacity, not the stock: gold pays for what is missing.
class TroopTrainLayer : public TroopCountWindow {
public:
    /// `limit` takes the place of the barracks' capacity.
    explicit TroopTrainLayer(int kind, std::optional<Amount> limit = std::nullopt);

    /// Called when the popup closes because the player has gone to get a resource.
    void addResourceBaxk(std::function<void()> callback) { resourceBack_ = std::move(callback); }

private:
    void setUp() override;
    void refresh() override;
    void troopsDismissed() override { close(); }

    void followStock();
    void train(const Node& tapped, ProductionMode mode);
    void leaveForResources();
    bool isAffordable() const { return count() <= affordable_; }

    std::optional<Amount> limit_;
    Amount affordable_;
    std::function<void()> resourceBack_;
};

}  // namespace lantern
