#pragma once

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Tells a member that gifts come when allies buy gold, and leads to the gold window.
class AllianceMemGiftPopWin : public WindowBase {
public:
    AllianceMemGiftPopWin();
};

}  // namespace lantern
