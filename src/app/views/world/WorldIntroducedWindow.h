#pragma once

#include <string>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// What the world map is for: gathering, hunting monsters and the lords' cities, each with its picture. It
/// opens on the first visit after the gathering guide.
class WorldIntroducedWindow : public WindowBase {
public:
    explicit WorldIntroducedWindow(std::string title);
};

}  // namespace lantern
