#pragma once

namespace lantern {

/// Opens the window of an offer. If it does open, the reminders keep quiet until it sets `tipTag` again. The
/// main screen's own opening also has it raise the reminder of an open revenge shop when it closes.
void openRechargeOffer(int offerID, bool openedByMainScreen = false);

}  // namespace lantern
