#pragma once

#include "app/config/Amounts.h"
#include "protocol/proto/ShopPB.pb.h"
#include "sandbox/Player.h"

/// The shops that a player buys from alone. Most never close, the goblins restock at midnight UTC, and a
/// revenge shop is open for a few hours after a setback.
namespace lantern::sandbox::shops {

struct Sale {
    int managerID = 0;
    Amounts contents;
};

/// The whole shop, as every reply carries it. A closed one has `Err_Shop_Close` and no goods.
tutorial::ShopPB record(Player& player, int managerID);

/// Takes the price of `count` of a good and counts them against its limit, or refuses. What was bought is for
/// the caller to give or to use.
Sale sell(Player& player, int goodID, int count);

/// Opens one of the three revenge shops with a full stock, and tells the client.
void openRevenge(Player& player, int managerID);

}  // namespace lantern::sandbox::shops
