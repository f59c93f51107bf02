#pragma once

/// Builds the requests for gold that is bought with money.
namespace lantern::RechargeCmd {

void registerallpbfiles();

void sendGetRechargeList();
/// The desktop's way to pay: it has no store, so it asks the game server itself.
void sendRecharge(int offerID);

}  // namespace lantern::RechargeCmd
