#pragma once

namespace lantern {

/// Whose roads the game takes. On a desktop the phones' services are stand-ins.
enum class DevicePlatform { Desktop, Android, IOS };

}  // namespace lantern
