#pragma once

#include <functional>

#include "app/views/WindowView/WindowWithTwoButton.h"
#include "base/Numbers.h"

namespace lantern {

/// How full a member's embassy is, and whether to send troops into the room left.
class AllianceReinfoceWin : public WindowWithTwoButton {
public:
    struct Params {
        /// The room left, in troops.
        Amount capacity = 0;
        /// The whole room.
        Amount marchSize = 0;
        std::function<void()> callback{};
    };

    explicit AllianceReinfoceWin(Params params);
};

}  // namespace lantern
