#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscription.h"

namespace lantern {

/// Asks the translation service for another player's text in the game's language. `answered` runs only for an
/// answer the service gave in full, with the first sentence's translation, or none when it held none. Ending
/// the subscription drops the request.
Subscription requestTranslation(const std::string& text, std::vector<std::string> headers,
                                std::function<void(std::optional<std::string> translation)> answered);

}  // namespace lantern
