#pragma once

#include <optional>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class UIInput;
class WorldView;

/// Moves the world map to typed coordinates. Only digits are taken, three at most; a number off the map or a
/// missing one says so and closes the window. A coordinate that was entered stays, even if its box is
/// cleared.
class GotoPositionLayer : public WindowBase {
public:
    explicit GotoPositionLayer(WorldView& map);

private:
    void bindField(UIInput& field, std::optional<int>& coordinate);
    void accept(std::optional<int>& coordinate, const std::string& text);
    void go();
    void refuse(const char* content);

    WorldView& map_;
    std::optional<int> x_;
    std::optional<int> y_;
};

}  // namespace lantern
