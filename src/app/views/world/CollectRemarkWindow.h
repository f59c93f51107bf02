#pragma once

#include <string>

#include "app/views/WindowView/WindowBase.h"
#include "protocol/WorldPoint.h"

namespace lantern {

/// Saves a place among the favourites under a remark. A text of nothing or of one blank keeps the last one.
class CollectRemarkWindow : public WindowBase {
public:
    CollectRemarkWindow(WorldPoint pos, std::string remark);

private:
    void take(const std::string& text);

    WorldPoint pos_;
    std::string remark_;
};

}  // namespace lantern
