#pragma once

#include <vector>

#include "base/Numbers.h"
#include "engine/BitmapLabel.h"

namespace lantern {

/// A number that counts to each new value in some 0.7 seconds, such as the player's gold.
class NumJump : public BitmapLabel {
public:
    explicit NumJump(Amount value = 0);

    /// Counts on from the value that is shown; a count under way is given up.
    void refresh(Amount value);

private:
    void showValue(Amount value);

    Amount shown_ = 0;
    std::vector<Ticket> steps_;
};

}  // namespace lantern
