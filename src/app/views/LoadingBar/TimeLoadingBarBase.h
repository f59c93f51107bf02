#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/models/queue/TimerItem.h"
#include "app/views/LoadingBar/LoadingBarBase.h"

namespace lantern {

/// The progress and remaining time of a job. It never counts: once a second it reads the record that the
/// job's owner counts down, so it notices the end up to a second late. It then shows the job ended and stays.
class TimeLoadingBarBase : public LoadingBarBase {
public:
    struct Options {
        TimeInfo timeInfo{};
        /// Shown for good in place of the time, even when empty.
        std::optional<std::string> text{};
        std::optional<Size> size{};
        BarKind lbType = BarKind::rectangle;
        /// Words around the time, such as "Sets out in 00:09:58", written again at every tick.
        std::function<std::string(const std::string& time)> wording{};
    };

    TimeLoadingBarBase() : TimeLoadingBarBase(Options{}) {}
    /// Starts the timer if the record has time left. An owner that brings the record later starts it itself.
    explicit TimeLoadingBarBase(const Options& options)
        : TimeLoadingBarBase(layoutOf(options.lbType), options) {}

    const TimeInfo& timeInfo() const { return timeInfo_; }
    /// Does not redraw.
    void setTimeInfo(TimeInfo timeInfo) { timeInfo_ = std::move(timeInfo); }
    /// Redraws, from a new record if one is given.
    void refreshView(TimeInfo timeInfo = nullptr);
    void addLBFinishEventListener(std::function<void()> listener) { finishListener_ = std::move(listener); }

protected:
    TimeLoadingBarBase(std::string_view layoutFile, const Options& options);

    void timeQueueUpdate() override;

private:
    bool hasTimeLeft() const { return timeInfo_ && timeInfo_->remaining() > 0; }

    TimeInfo timeInfo_;
    std::optional<std::string> fixedText_;
    std::function<std::string(const std::string&)> wording_;
    std::function<void()> finishListener_;
};

}  // namespace lantern
