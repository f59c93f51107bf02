#pragma once

namespace lantern::bench {

/// What the sandbox's lords cost: a virtual day with 100 and with 1,000, each poll, and a start after a week.
void measureKingdom();

}  // namespace lantern::bench
