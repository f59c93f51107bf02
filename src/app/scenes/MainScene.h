#pragma once

#include "engine/Scene.h"

namespace lantern {

/// The game: the main layer, and whatever windows lie over it.
class MainScene : public Scene {
private:
    void setUp() override;
};

}  // namespace lantern
