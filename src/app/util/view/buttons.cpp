/*
 * Names both pictures by tone: "green" loads btn_green.png, and btn_green_pressed.png for the
 * pressed state.
 */
#include "app/util/view/buttons.h"

#include <fmt/format.h>
#include "framework/ui/UIPushButton.h"

namespace lantern {

void setTone(UIPushButton& button, std::string_view tone) {
    button.loadTextureNormal(fmt::format("btn_{}.png", tone));
    button.loadTexturePressed(fmt::format("btn_{}_pressed.png", tone));
}

}  // namespace lantern
