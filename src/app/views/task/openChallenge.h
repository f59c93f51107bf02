#pragma once

namespace lantern {

/// Lays the limited challenge's window over the scene, below its top edge, and keeps the reminders away
/// until it closes. Nothing opens before the first record has arrived.
void openLimitedChallenge();

}  // namespace lantern
