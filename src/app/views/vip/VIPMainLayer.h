#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The player's VIP: the level scale with the points bar, the time VIP stays active, the points that logging
/// in brings, and the ways to more points, to activation and to each level's privileges. The login points are
/// worked out once, when it is made; the rest follows the server.
class VIPMainLayer : public LayoutView {
public:
    VIPMainLayer();

private:
    void bindButtons();
    void showScale();
    void refreshVIPEXP();
    void refreshVIPLV();
    void timeUpdate();
    void showLoginPoints();
    void placeTips();
    void placeMarker(double percent);
};

}  // namespace lantern
