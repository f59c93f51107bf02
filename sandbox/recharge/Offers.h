#pragma once

#include "protocol/proto/RechargePB.pb.h"
#include "sandbox/Player.h"

/// The gold that is sold for money. No money moves here: whoever calls `credit` vouches for the payment.
/// Beside the standing offers there are those of one event, and the events take turns week by week.
namespace lantern::sandbox::offers {

tutorial::RechargeListPB list(Player& player);

/// Gives what the offer holds and pushes the result and the new list. An offer that has ended or is sold out
/// gives nothing: then the refusal is pushed, and the answer is false.
bool credit(Player& player, int offerID);

}  // namespace lantern::sandbox::offers
