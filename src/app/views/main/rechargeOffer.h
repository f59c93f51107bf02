#pragma once

namespace lantern {

/// Opens the window of an offer. If it does open, the reminders keep quiet until it sets `tipTag` again.
void openRechargeOffer(int offerID);

}  // namespace lantern
