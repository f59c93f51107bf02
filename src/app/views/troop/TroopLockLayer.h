#pragma once

#include "app/views/troop/TroopWindow.h"

namespace lantern {

/// Tells about a kind that is still locked, and leads to the academy, where it is unlocked.
class TroopLockLayer : public TroopWindow {
public:
    explicit TroopLockLayer(int kind);

private:
    void goToAcademy();
};

}  // namespace lantern
