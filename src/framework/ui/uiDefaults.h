/*
 * Holds compile-time defaults for widgets. LabelParams and ButtonParams take their font names and
 * sizes from here, so a change reaches callers that leave those fields unset.
 */
#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace lantern::widgets {

inline constexpr std::string_view DEFAULT_TTF_FONT = "黑体";
inline constexpr double DEFAULT_TTF_FONT_SIZE = 20;
inline constexpr double DEFAULT_BTN_TITLE_SIZE = 24;
inline constexpr std::string_view DEFAULT_INPUT_HOLDER = "在这里输入";
inline constexpr Size DEFAULT_TEXTAREA_SIZE{40, 40};
inline constexpr Rect DEFAULT_CAPINSETS;
inline constexpr Size DEFAULT_LAYOUT_SIZE{280, 150};
inline constexpr Color COLOR_WHITE = colors::white;
inline constexpr int TOUCH_GROUP_TAG = 87520;

}  // namespace lantern::widgets
