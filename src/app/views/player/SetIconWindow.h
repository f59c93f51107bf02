#pragma once

#include <map>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class Sprite;

/// Every avatar, three to a row, with a glow on the current one. A tap asks the server for that avatar; the
/// glow moves when the server's change arrives, and the window stays open.
class SetIconWindow : public WindowBase {
public:
    static constexpr int rowCount = 3;

    SetIconWindow();

private:
    void markCurrent();

    std::map<int, Node*> cells_;
    Sprite* mark_ = nullptr;
};

}  // namespace lantern
