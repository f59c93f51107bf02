#pragma once

namespace lantern {

/// The VIP level and its privileges.
struct VIPRoute {};

/// What one VIP level gives, from 1 to 10.
struct VIPLVDetailRoute {
    int level = 1;
};

}  // namespace lantern
