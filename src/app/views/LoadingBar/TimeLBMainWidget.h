#pragma once

#include <functional>
#include <optional>

#include "app/logic/queue/QueueLogic.h"
#include "app/views/LoadingBar/JobAction.h"
#include "app/views/LoadingBar/TimeLoadingBarWithTip.h"

namespace lantern {

namespace ViewEventEnum {

/// A building job has come within the time that can be finished for free.
struct event_free {};

}  // namespace ViewEventEnum

/// One running job on the main screen, with a button to speed it up, finish it for free or ask for help.
///
/// A job that becomes free moves to the head of the list, so the row only sends `event_free` and leaves it to
/// the list to build it anew.
class TimeLBMainWidget : public TimeLoadingBarWithTip {
public:
    using SpeedUpCallback = std::function<void(UIPushButton& button, const QueueEntry& queue)>;

    TimeLBMainWidget(const QueueEntry& queue, SpeedUpCallback speedUpCallback);

    static Size getSelfSize();
    void updateState();

protected:
    void setUp() override;
    void timeQueueUpdate() override;

private:
    QueueType queueType() const { return QueueType(timeInfo()->queuecate()); }
    void showAction(JobAction action);
    void act();
    void addGuide();

    QueueEntry queue_;
    SpeedUpCallback speedUpCallback_;
    UIPushButton& stateButton_;
    std::optional<JobAction> action_;
};

}  // namespace lantern
