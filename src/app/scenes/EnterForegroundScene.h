#pragma once

#include "engine/Scene.h"

namespace lantern {

/// Logs in again by itself when the app comes back to find its link gone. No button works here.
class EnterForegroundScene : public Scene {
private:
    void setUp() override;
};

}  // namespace lantern
