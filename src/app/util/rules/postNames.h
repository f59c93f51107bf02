#pragma once

#include <string_view>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The text key of a post's name.
constexpr std::string_view postNameKey(City_Position post) {
    switch (post) {
        case City_Position::Commander: return "position_commander";
        case City_Position::Aediles: return "position_aediles";
        case City_Position::Vindicator: return "position_vindicator";
        default: return "position_civilian";
    }
}

}  // namespace lantern
