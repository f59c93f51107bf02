#pragma once

namespace lantern {

/// The screen of the prayer site.
struct PrayRoute {};

}  // namespace lantern
