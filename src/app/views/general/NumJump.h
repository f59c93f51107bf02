#pragma once

#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "engine/BitmapLabel.h"

namespace lantern {

/// A number that counts to each new value in some 0.7 seconds, such as the player's gold.
class NumJump : public BitmapLabel {
public:
    explicit NumJump(Amount value = 0);

    /// Adds one at a side of an empty box. It shrinks from `scale` whenever it would outgrow the box.
    static NumJump& addTo(Node& box, Vec2 side, double scale, Amount value);

    /// Counts on from the value that is shown; a count under way is given up.
    void refresh(Amount value);

private:
    void showValue(Amount value);

    /// The width that it may take, if that is limited, and its scale while it needs no more.
    std::optional<double> room_;
    double fullScale_ = 1;
    Amount shown_ = 0;
    std::vector<Ticket> steps_;
};

}  // namespace lantern
