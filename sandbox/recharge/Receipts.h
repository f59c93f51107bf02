#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/Player.h"

/// The stand-in store's receipts. No money moves here, so the store takes every order, but only what it
/// issued pays: a receipt names its order and its offer and is signed, with a secret of the home, over those
/// and the player who bought it. One that was made up or altered, or that names another player or offer, pays
/// nothing, and each pays once.
namespace lantern::sandbox::receipts {

enum class Outcome { Credited, AlreadySettled, NotTheStores, NotOnSale };

/// A new order of the offer for the player, also kept among the player's latest unsettled receipts.
std::string issue(Player& player, int offerID);

/// Credits the offer if the receipt is the store's, for this player and offer, and has not paid before. An
/// offer that is not on sale now pushes its refusal and leaves the receipt to pay later.
Outcome settle(Player& player, int offerID, std::string_view receipt);

/// The player's oldest receipt for the offer that the store issued and nothing has settled yet.
std::optional<std::string> unsettled(Player& player, int offerID);

}  // namespace lantern::sandbox::receipts
