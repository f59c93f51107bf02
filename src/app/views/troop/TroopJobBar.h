#pragma once

#include <optional>
#include <string>

#include "app/constant/WholeDefine.h"
#include "base/Subscriptions.h"

namespace lantern {

class TimeLBSpeedUpAndCancelView;
class UIListView;
class UIListViewItem;
struct QueueEvent;

/// Keeps the current city's training, trap or healing job as the first row of a list. The jobs of other
/// cities share its queue events, so only the end of the very job that is shown takes the row away.
class TroopJobBar : private Subscriptions {
public:
    /// The list must outlive it. `cancelTip` replaces the usual question before a cancel.
    TroopJobBar(UIListView& list, QueueType queueType, std::optional<std::string> cancelTip = {});
    TroopJobBar(const TroopJobBar&) = delete;
    TroopJobBar& operator=(const TroopJobBar&) = delete;

private:
    void onQueueEvent(const QueueEvent& event);
    void showRunningJob();
    void refreshJob();
    void removeJob();
    TimeLBSpeedUpAndCancelView& bar() const;

    UIListView& list_;
    QueueType queueType_;
    std::optional<std::string> cancelTip_;
    UIListViewItem* row_ = nullptr;
    int timeID_ = 0;
};

}  // namespace lantern
