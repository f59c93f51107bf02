#pragma once

#include <optional>
#include <string>

#include "app/views/LoadingBar/BarTips.h"
#include "app/views/LoadingBar/LoadingBarBase.h"

namespace lantern {

/// A progress bar with its text at the left end and a tip at the right.
class LoadingBarWithTip : public LoadingBarBase, public BarTips {
public:
    struct Options {
        std::string text{};
        std::optional<Size> size{};
        Tips tip{};
    };

    LoadingBarWithTip() : LoadingBarWithTip(Options{}) {}
    explicit LoadingBarWithTip(const Options& options);
};

}  // namespace lantern
