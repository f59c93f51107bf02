#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"

namespace lantern {

struct PopInfo;

/// A text notice, in its final words.
struct Notice {
    std::string strTitle{};
    std::string strDesc{};
    /// Without an icon the texts are centred.
    std::string fileIcon{};
    std::string fileBack = "frame_gray.png";
    std::optional<Color> titleColor{};
    std::optional<Color> descColor{};
    /// Lies just above the chat strip, clear of the window that it warns of.
    bool low = false;
};

/// For every type but `GetItem`, which has no text.
Notice noticeOf(const PopInfo& info);

}  // namespace lantern
