#pragma once

#include <functional>

#include "app/config/Amounts.h"
#include "app/views/troop/TroopCountWindow.h"

namespace lantern {

/// Asks how many of a wounded kind go into the healing plan, starting at as many as can. It sends nothing.
class SelectHealCountLayer : public TroopCountWindow {
public:
    /// `planned` is what the rest of the plan takes from the stock.
    SelectHealCountLayer(int kind, const Amounts& planned, std::function<void(Amount count)> chosen);

private:
    void setUp() override;
    void refresh() override;
    void choose();

    std::function<void(Amount)> chosen_;
};

}  // namespace lantern
