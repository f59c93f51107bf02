#pragma once

#include "base/Subscription.h"

namespace lantern {

/// Loads the main scene's pictures behind the loading screen and then enters it.
Subscription loadAndEnterMainScene();

/// Whether the account was never stored on this Android phone, so that the player enters as a guest, unasked.
bool entersAsGuest();

}  // namespace lantern
