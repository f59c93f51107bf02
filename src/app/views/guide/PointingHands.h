#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/Manager.h"

namespace lantern {

class Node;

/// Every hand that points the player at something, so that one shows at a time: the hand of a step that
/// the tutorial forces goes first, then a guide's pointer, then the quest bar's hint, which only calls an
/// idle player back. Among the guides' pointers the one that came into sight last shows, as that of a window
/// opened over the city, of a job just begun or of a plot that the player has just scrolled to; of two that
/// came at once, as on a return to the city, the one of the lesson whose turn it is. A hand is in sight while
/// what holds it is shown, its tip lies on the screen and no full screen hides it; the others wait, and show
/// again once it goes. One whose control a window's backdrop dims waits as well, but keeps its turn for when
/// the window closes.
class PointingHands : public Manager {
public:
    enum class Kind { Hint, Pointer, NextLesson, ForcedStep };

    void Refresh() override {}

    /// The finger's own visibility is the rule's from then on. The host looks again on each of its frames.
    void add(Node& host, Node& finger, Kind kind);
    /// Shows the one hand whose turn it is, and hides the rest: on every frame of a host, and at once where a
    /// hand comes or goes.
    void settle();

private:
    struct Hand {
        std::weak_ptr<Node> finger;
        Kind kind;
        /// The settling in which it last came into sight; 0 while it is out of sight.
        std::uint64_t since = 0;
    };

    std::vector<Hand> hands_;
    std::uint64_t settlings_ = 0;
};

}  // namespace lantern
