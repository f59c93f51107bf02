#pragma once

#include "engine/Scene.h"

namespace lantern {

/// The opening pictures, which lead into the main scene. Nothing enters it at present.
class MovieScene : public Scene {
private:
    void setUp() override;
};

}  // namespace lantern
