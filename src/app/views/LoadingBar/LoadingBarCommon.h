#pragma once

#include <string_view>

#include "app/views/LoadingBar/LoadingBarBase.h"

namespace lantern {

/// A progress bar from a layout of the owner's choice, such as "loadingbar_hero_exp.json".
class LoadingBarCommon : public LoadingBarBase {
public:
    LoadingBarCommon() = default;
    explicit LoadingBarCommon(std::string_view layoutFile) : LoadingBarBase(layoutFile) {}
};

}  // namespace lantern
