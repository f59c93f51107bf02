#pragma once

#include "engine/Color.h"

/// The text colours of "content/layouts/styles.yaml", for labels whose colour follows the state.
namespace lantern::palette {

inline constexpr Color text = Color::hex(0xf3e9d2);
inline constexpr Color title = Color::hex(0xf6dc94);
inline constexpr Color soft = Color::hex(0xccd5dd);
inline constexpr Color muted = Color::hex(0x8d9aa7);
inline constexpr Color green = Color::hex(0x94d672);
inline constexpr Color blue = Color::hex(0x7db9f0);
inline constexpr Color red = Color::hex(0xf0705e);

/// Over whatever lies behind a window or a step of the tutorial.
inline constexpr Color dimming{0, 0, 0, 150};

}  // namespace lantern::palette
