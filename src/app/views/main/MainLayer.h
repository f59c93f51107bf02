#pragma once

#include "engine/Node.h"

namespace lantern {

/// The root of the main scene.
class MainLayer : public Node {
private:
    void setUp() override;
};

}  // namespace lantern
