#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/views/WindowView/TwoButtons.h"
#include "app/views/WindowView/WindowWithALabel.h"

namespace lantern {

/// A question with two answers. Closing it in any other way gives neither.
class SimpleWindow : public WindowWithALabel, public TwoButtons {
public:
    struct Options {
        std::optional<std::string> title{};
        std::string content{};
        std::string coordinate{};
        WindowType wType = WindowType::Small;
        std::optional<std::string> lBtnTitle{};
        std::function<void()> lBtnCallback{};
        std::optional<std::string> rBtnTitle{};
        std::function<void()> rBtnCallback{};
    };

    explicit SimpleWindow(const Options& options);
};

}  // namespace lantern
