#pragma once

#include "engine/Scene.h"

namespace lantern {

/// The app's first picture: its name on a plain ground.
class LaunchScreen : public Scene {
protected:
    void setUp() override;
};

}  // namespace lantern
