#pragma once

#include <string>
#include <vector>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The living backdrop of the login: drifting mist, fireflies, far lightning and twinkling lights.
/// It centres itself, and its picture is tall enough for any screen.
class LoginAnimation : public LayoutView {
private:
    void setUp() override;
    /// Every `interval` seconds, plays the frames named `prefix` at a few of the layout's places for them.
    void startFlashes(const std::string& prefix, int flashes, double interval);
    void flashAt(const Node& place, const std::string& prefix);
    void startGlow(Node& glow, double pause);
};

/// The picture of the game's name in the game's language.
std::string_view gameLogo();

}  // namespace lantern
