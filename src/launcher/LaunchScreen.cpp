/*
 * Fills the scene with one plain colour and sets the logo 150 units off its centre, with no input
 * or timers.
 */
#include "launcher/LaunchScreen.h"

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr Color Ground{0x1a, 0x21, 0x28};
constexpr double LogoRise = 150;

}  // namespace

void LaunchScreen::setUp() {
    setName("LaunchScreen");
    add<ColorLayer>(Ground);
    add<Sprite>("logo_en.png").setPosition(size().center() + Vec2(0, LogoRise));
}

}  // namespace lantern
