#pragma once

#include <string>

#include "engine/Node.h"

namespace lantern {

class Label;

/// A green heading over a divider, as wide as the screen.
class SubTitleWidget : public Node {
public:
    explicit SubTitleWidget(std::string title);

    void setTitleText(std::string title);

private:
    Label& title_;
};

}  // namespace lantern
