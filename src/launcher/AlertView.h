#pragma once

#include "engine/ColorLayer.h"
#include "platform/DesktopNative.h"

namespace lantern {

/// Draws a phone's message box over everything, on a desktop. It needs none of the game's layouts or texts,
/// since the launcher shows it before they are loaded.
class AlertView : public ColorLayer {
public:
    static constexpr int ZOrder = 10'000;

    explicit AlertView(DesktopNative::AlertOpened opened);

private:
    void setUp() override;
    void addButton(Node& box);

    DesktopNative::AlertOpened opened_;
};

}  // namespace lantern
