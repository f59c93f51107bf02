#pragma once

#include <cstdint>

/// The colours, measures and units of time that many screens share.
namespace lantern::macros {

/// Red, green and blue from 0 to 255. It converts to the engine's colour, which this folder cannot name.
struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    template <class Color>
    requires requires(Color color) { color.r + color.g + color.b; }
    constexpr operator Color() const { return Color{r, g, b}; }
};

inline constexpr Rgb COLOR_YELLOW{234, 206, 97};
inline constexpr Rgb COLOR_GREEN{107, 228, 27};
inline constexpr Rgb COLOR_PROPERTY{211, 187, 174};
inline constexpr Rgb COLOR_BROWN{222, 207, 189};
inline constexpr Rgb COLOR_ORANGE{237, 151, 36};
inline constexpr Rgb COLOR_DEEP_BROWN{49, 23, 4};
inline constexpr Rgb COLOR_RED{255, 0, 0};
inline constexpr Rgb COLOR_BLUE{0, 162, 237};
inline constexpr Rgb COLOR_LIGHT_RED{255, 204, 188};
inline constexpr Rgb COLOR_LIGHT_BLUE{187, 222, 251};
inline constexpr Rgb COLOR_ARROW_RED{255, 25, 17};
inline constexpr Rgb COLOR_ARROW_BLUE{17, 204, 255};
inline constexpr Rgb COLOR_ARROW_GREEN{34, 255, 75};
inline constexpr Rgb COLOR_WHITE{255, 255, 255};

inline constexpr float controller_toplayer_height = 101;  ///< The top bar of a full screen.
inline constexpr float scrollView_common_posy = 184;      ///< The lower edge of the common list area.
inline constexpr float scrollView_common_width = 600;

constexpr float scrollView_height(float screenHeight) {
    return screenHeight - 474;
}

constexpr float scrollView_y(float screenHeight) {
    return screenHeight - 790;
}

/// How far a window moves on a frame that is wider, in pixels, than the design.
constexpr float window_offset_y(float frameWidth, float designWidth, float designHeight) {
    return designHeight - frameWidth / designWidth * designHeight;
}

inline constexpr int ONE_MINUTE_SEC = 60;
inline constexpr int ONE_HOUR_SEC = 3600;
inline constexpr int ONE_DAY_SEC = 86400;

}  // namespace lantern::macros
