#pragma once

#include <functional>

#include "base/Numbers.h"
#include "protocol/proto/RechargePB.pb.h"
#include "sandbox/Player.h"

/// The gold that is sold for money. No money moves here: whoever calls `credit` vouches for the payment.
/// Beside the standing offers there are those of one event, and the events take turns week by week. An
/// event's offers end on days of their own.
namespace lantern::sandbox::offers {

tutorial::RechargeListPB list(Player& player);

/// Gives what the offer holds and pushes the result and the new list. An offer that has ended or is sold out
/// gives nothing: then the refusal is pushed, and the answer is false.
bool credit(Player& player, int offerID);

/// Hears of every purchase that was credited, with the gold it bought.
void onCredited(World& world, std::function<void(Player&, Amount gold)> hear);

}  // namespace lantern::sandbox::offers
