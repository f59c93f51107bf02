#pragma once

#include <functional>
#include <optional>

#include "app/views/WindowView/WindowBase.h"
#include "base/Numbers.h"

namespace lantern {

/// Asks how many of an item to use or buy, starting at one. Confirming a count of 0 only closes it.
class ResourceUseLayer : public WindowBase {
public:
    struct Options {
        bool isUse = false;
        /// The object whose name and picture are shown.
        std::optional<int> id{};
        int maxNum = 10;
        /// In gold, of one. With it the window shows what the count comes to.
        std::optional<Amount> price{};
        /// It may run after the row that opened the window has gone.
        std::function<void(int count)> callback{};
    };

    explicit ResourceUseLayer(const Options& options);

private:
    void setCount(int count);
    void confirm();

    int maxNum_;
    std::optional<Amount> price_;
    int count_ = 0;
    std::function<void(int)> callback_;
};

}  // namespace lantern
