#pragma once

#include "engine/Scene.h"

namespace lantern {

/// What the player sees between the launcher and the city.
class LoginScene : public Scene {
private:
    void setUp() override;
};

}  // namespace lantern
