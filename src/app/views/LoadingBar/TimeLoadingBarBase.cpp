/*
 * Turns a job's time record into a percentage and a text. The constructor draws once and starts
 * the timer if time is left. Each tick then reads the record again, and the first one to find no
 * time left stops the timer and calls the finish listener.
 */
#include "app/views/LoadingBar/TimeLoadingBarBase.h"

#include <algorithm>
#include <cmath>

#include "app/util/rules/formats.h"

namespace lantern {

namespace {

double elapsedPercent(const tutorial::TimeInfoPB& time) {
    if (time.interval() <= 0) return 100;
    const double elapsed = std::max(0.0, double(time.interval()) - double(time.remaining()));
    // Rounded down, so 1 second left of 600 gives 99, and 100 waits for the end.
    return std::floor(elapsed * 100 / double(time.interval()));
}

}  // namespace

TimeLoadingBarBase::TimeLoadingBarBase(std::string_view layoutFile, const Options& options)
    : LoadingBarBase(layoutFile, options.size), fixedText_(options.text), wording_(options.wording) {
    setLBText(fixedText_.value_or(""));
    refreshView(options.timeInfo);
    if (hasTimeLeft()) startTimer();
}

void TimeLoadingBarBase::refreshView(TimeInfo timeInfo) {
    if (timeInfo) timeInfo_ = std::move(timeInfo);
    // A negative remaining time leaves the bar as last drawn.
    if (!timeInfo_ || timeInfo_->remaining() < 0) return;
    setLBPercent(elapsedPercent(*timeInfo_));
    if (fixedText_) return setLBText(*fixedText_);
    const std::string time = getTimeStringBySeconds(double(timeInfo_->remaining()));
    setLBText(wording_ ? wording_(time) : time);
}

void TimeLoadingBarBase::timeQueueUpdate() {
    if (hasTimeLeft()) {
        refreshView();
        LoadingBarBase::timeQueueUpdate();
        return;
    }
    // The last tick drew the last second; an ended job reads as ended wherever its bar stays.
    refreshView();
    // The timer stops before the listener runs, so a listener that starts it again for a new job
    // is not undone.
    stopTimer();
    if (const auto listener = finishListener_) listener();
}

}  // namespace lantern
