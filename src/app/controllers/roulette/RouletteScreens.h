#pragma once

namespace lantern {

/// The goblin's wheel.
struct RouletteRoute {};

}  // namespace lantern
