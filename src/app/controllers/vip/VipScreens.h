#pragma once

namespace lantern {

/// The VIP level and its privileges.
struct VIPRoute {};

}  // namespace lantern
