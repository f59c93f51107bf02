#pragma once

#include <deque>

#include "app/models/Presenter.h"
#include "app/views/main/Notice.h"
#include "engine/Node.h"

namespace lantern {

/// Shows what the state announces through `Presenter::setPopInfo`: text notices one after the other, and
/// rewards that fly to their counters. It draws nothing itself; both go on the scene, above the windows.
/// While a dialogue speaks, text notices wait: the one on the screen goes back to the head of the queue, and
/// the queue goes on when the last dialogue closes.
class BottomPopControl : public Node {
public:
    BottomPopControl();

private:
    /// Drops what is announced while the game is not at home, as during a reconnection.
    void setPopInfo(const PopInfo& info);
    /// Drops what waits. What is on the screen plays to its end.
    void stopBottomPop();
    void updateInfoTable();
    void holdNotices();
    void resumeNotices();
    void popReward();

    std::deque<Notice> notices_;
    Ticket noticeTimer_;
    /// The notice on the screen, to be put back if a dialogue comes over it.
    std::weak_ptr<Node> shown_;
    Notice shownNotice_;
    std::deque<PopInfo::Reward> rewards_;
    Ticket rewardTimer_;
    /// The place of the next reward in a zig-zag row. A new run goes on where the last one stopped.
    int slot_ = 0;
};

}  // namespace lantern
