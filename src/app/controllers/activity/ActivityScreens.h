#pragma once

namespace lantern {

/// The list of running events.
struct ActivityViewRoute {};

}  // namespace lantern
