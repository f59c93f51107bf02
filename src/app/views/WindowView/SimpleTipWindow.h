#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/views/WindowView/WindowWithALabel.h"

namespace lantern {

/// A notice or an error with one button. Only that button runs the callback.
class SimpleTipWindow : public WindowWithALabel {
public:
    /// A tip of the limited challenge's guide ends that guide when it is dismissed.
    enum class Mark { none, limittask };

    struct Options {
        std::optional<std::string> title{};
        std::string content{};
        WindowType wType = WindowType::Small;
        std::optional<std::string> btnTitle{};
        std::function<void()> callback{};
        Mark mark = Mark::none;
        /// With `Err_Buff_Use` the text counts down the seconds given to `Settime`.
        std::optional<int> errcode{};
    };

    explicit SimpleTipWindow(const Options& options);

    void addButtonSureEventListener(std::function<void()> callback) { callback_ = std::move(callback); }
    void Opentime();
    void Settime(std::int64_t seconds) { time_ = seconds; }
    void closeWindow() override;

private:
    void confirm();
    void countDown();

    std::function<void()> callback_;
    Mark mark_;
    std::int64_t time_ = 0;
    Ticket countdown_;
};

}  // namespace lantern
