#pragma once

#include "engine/Node.h"

namespace lantern {

/// The root of everything on the screen, and as large as it. See `Engine::replaceScene`.
class Scene : public Node {
public:
    Size size() const override;
};

}  // namespace lantern
