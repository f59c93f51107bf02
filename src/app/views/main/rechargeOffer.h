#pragma once

namespace lantern {

/// Opens the window of an offer. The to-do reminders keep quiet from then on, but only if it did open.
void openRechargeOffer(int offerID);

}  // namespace lantern
