#pragma once

#include "engine/Node.h"

namespace lantern {

/// Fades the logo in and out over the login's backdrop, then enters the main scene.
class MovieLayer : public Node {
private:
    void setUp() override;
};

}  // namespace lantern
