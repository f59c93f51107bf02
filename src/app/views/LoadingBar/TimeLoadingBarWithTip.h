#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/LoadingBar/BarTips.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"

namespace lantern {

/// A timer bar with a tip at the left end and the time at the right.
class TimeLoadingBarWithTip : public TimeLoadingBarBase, public BarTips {
public:
    struct Options {
        TimeInfo timeInfo{};
        std::optional<std::string> text{};
        std::optional<Size> size{};
        Tips tip{};
    };

    explicit TimeLoadingBarWithTip(const Options& options)
        : TimeLoadingBarWithTip("loadingbar_tip.json", options) {}

protected:
    TimeLoadingBarWithTip(std::string_view layoutFile, const Options& options)
        : TimeLoadingBarBase(layoutFile,
                             {.timeInfo = options.timeInfo, .text = options.text, .size = options.size}),
          BarTips(label("lab_tip"), options.tip) {}
};

}  // namespace lantern
