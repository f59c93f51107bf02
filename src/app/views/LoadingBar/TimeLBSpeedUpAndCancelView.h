#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/views/LoadingBar/TimeLoadingBarWithSpeed.h"

namespace lantern {

/// A timer bar whose job can be sped up, or cancelled after a question.
class TimeLBSpeedUpAndCancelView : public TimeLoadingBarWithSpeed {
public:
    TimeLBSpeedUpAndCancelView() : TimeLBSpeedUpAndCancelView(Options{}) {}
    explicit TimeLBSpeedUpAndCancelView(const Options& options);

    /// Takes the place of the question and the request.
    void addCancelEventListener(ButtonListener listener) { cancelListener_ = std::move(listener); }
    /// The question; nothing brings back the usual one.
    void setCancelTip(std::optional<std::string> text) { cancelTip_ = std::move(text); }

private:
    void askToCancel();

    ButtonListener cancelListener_;
    std::optional<std::string> cancelTip_;
};

}  // namespace lantern
