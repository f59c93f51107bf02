#pragma once

#include <string_view>

namespace lantern {

class UIPushButton;

/// Gives a button the pictures of one of the layouts' styles: "green", "gold", "purple" and so on.
void setTone(UIPushButton& button, std::string_view tone);

}  // namespace lantern
