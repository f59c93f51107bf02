#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

struct TroopCellData {
    int ObjectID = 0;
    /// Without one, the count's badge is hidden.
    std::optional<Amount> count{};
    /// Has a badge of its own while it is above 0.
    Amount curing = 0;
};

/// One kind of troop or trap in a grid: its picture, name, counts and lock. It is named "troop_" and the id.
class TroopCellLayer : public LayoutView {
public:
    using Callback = std::function<void(int kind)>;

    TroopCellLayer(std::string_view layoutFile, const TroopCellData& data, Callback callback);

    int kind() const { return kind_; }
    void LockImg(bool isUnlocked);
    void setTroopCount(Amount count);

private:
    int kind_;
};

}  // namespace lantern
