#pragma once

#include <memory>
#include <vector>

#include "app/models/Manager.h"

namespace lantern {

class Node;

/// Every hand that points the player at something, so that one shows at a time: the hand of a step that
/// the tutorial forces goes first, then that of the lesson whose turn has come, then a guide's standing
/// pointer, then the quest bar's hint, which only calls an idle player back; among hands of one kind, the
/// one drawn in front. A hand wants to show while what holds
/// it is shown; the others wait, and show again once it goes.
class PointingHands : public Manager {
public:
    enum class Kind { Hint, Pointer, NextLesson, ForcedStep };

    void Refresh() override {}

    /// The finger's own visibility is the rule's from then on. The host looks again on each of its frames.
    void add(Node& host, Node& finger, Kind kind);

private:
    struct Hand {
        std::weak_ptr<Node> finger;
        Kind kind;
    };

    /// Shows the one hand whose turn it is, and hides the rest.
    void settle();

    std::vector<Hand> hands_;
};

}  // namespace lantern
