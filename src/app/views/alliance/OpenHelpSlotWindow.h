#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "base/Numbers.h"

namespace lantern {

/// Opens one more slot of the player's rally for items, or leads to where they are sold. It reads the
/// items owned once, as it opens.
class OpenHelpSlotWindow : public WindowBase {
public:
    struct Params {
        int oid = 0;
        Amount need = 0;
    };

    explicit OpenHelpSlotWindow(Params params);
};

}  // namespace lantern
