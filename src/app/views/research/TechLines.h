#pragma once

#include "engine/Node.h"

namespace lantern {

/// The lines of a tree, which lie behind its cells. Where a lit line and a dark one share their way, the lit
/// one shows.
class TechLines : public Node {
public:
    /// From a prerequisite down to what it unlocks. The boxes are on the screen.
    struct Link {
        Rect from;
        Rect to;
        bool isMet = false;
        /// The last stretch is lit only when all that leads there is met.
        bool isUnlocked = false;
    };

    void addLink(const Link& link);

private:
    void addStretch(Vec2 start, Vec2 end, bool isLit);
};

}  // namespace lantern
