#pragma once

namespace lantern {

/// Whether this is an iOS device with a squat display, on which a few things stand elsewhere.
bool isIPad();

}  // namespace lantern
