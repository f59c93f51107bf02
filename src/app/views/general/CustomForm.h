#pragma once

#include "engine/Node.h"

namespace lantern {

/// Keeps the room of a table and shows nothing.
class CustomForm : public Node {
public:
    explicit CustomForm(Size size = {400, 600}) { setSize(size); }
};

}  // namespace lantern
