#pragma once

#include <optional>
#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// What is left out stays as it is; at first the backdrop and the hint show.
struct LoadingParams {
    std::optional<std::string> text{};
    std::optional<bool> withbackground{};
    std::optional<bool> showtips{};
};

/// The loading screen: a backdrop, a running figure, a title and a hint drawn by lot. It ends with its scene.
class LoadingIndicatorLayer : public LayoutView {
public:
    /// Shows it, or changes the one that is up.
    static void start(const LoadingParams& params = {});
    static bool isUp();

    // These do nothing when it is not up.
    static void stop();
    static void stopTheAnimation();
    /// Makes the texts stand out over whatever shows behind them.
    static void setOutLine();

    LoadingIndicatorLayer();

private:
    void apply(const LoadingParams& params);

    Sprite& background_;
};

}  // namespace lantern
