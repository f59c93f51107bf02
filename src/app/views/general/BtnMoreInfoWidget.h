#pragma once

#include <functional>

#include "engine/Node.h"

namespace lantern {

/// A band with a "more info" button in its middle, to end a list with.
class BtnMoreInfoWidget : public Node {
public:
    explicit BtnMoreInfoWidget(std::function<void()> callback, Size size = {600, 100});
};

}  // namespace lantern
