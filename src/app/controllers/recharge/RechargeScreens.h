#pragma once

namespace lantern {

/// The offers of gold for money.
struct FirstPayRoute {};

}  // namespace lantern
