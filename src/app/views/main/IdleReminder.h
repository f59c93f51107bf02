#pragma once

#include "engine/Node.h"

namespace lantern {

class MainBottomLayer;

/// Has the advisor suggest something to a player who idles in the city, ever more seldom, and tell of a
/// revenge shop that has opened.
class IdleReminder : public Node {
public:
    explicit IdleReminder(const MainBottomLayer& bottomBar);

    /// Counts the idle time from now.
    void startTodoScheduler();

    /// Tells of the first revenge shop that is open and has goods left, unless it is about to close or the
    /// player has sent its pop away since it opened. The offer window calls it as it closes, and the daily
    /// bonus screen with `overScreens`.
    static void offerRevenge(bool overScreens = false);

private:
    void popTodoLayer();

    const MainBottomLayer& bottomBar_;
    Ticket timer_;
};

}  // namespace lantern
