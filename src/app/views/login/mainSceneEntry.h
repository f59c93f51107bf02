#pragma once

#include <functional>

#include "base/Subscription.h"

namespace lantern {

enum class Rounding { Down, Up };

/// Loads the main scene's pictures while the loading screen counts the per cent.
Subscription loadMainTextures(Rounding percent, std::function<void()> finished);

/// Whether the account was never stored on this Android phone, so that the player enters as a guest, unasked.
bool entersAsGuest();

}  // namespace lantern
