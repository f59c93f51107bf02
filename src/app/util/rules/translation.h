#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscription.h"

namespace lantern {

/// Asks the translation service for another player's text in the game's language. `answered` runs once, with
/// the translation of every sentence joined, or with none when the service is away, refuses or finds nothing
/// to translate. Ending the subscription drops the request, and with it a late answer.
/// The translation service's answer: every sentence's translation, in their order. None for an answer that is
/// not one, or that holds no sentence.
std::optional<std::string> translationOf(const std::string& body);

Subscription requestTranslation(const std::string& text, std::vector<std::string> headers,
                                std::function<void(std::optional<std::string> translation)> answered);

}  // namespace lantern
