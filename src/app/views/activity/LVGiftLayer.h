#pragma once

#include "engine/Node.h"
#include "protocol/IdPair.h"

namespace lantern {

class UIListView;

/// The castle's level gifts that are still to be taken, each locked until the castle has its level, with what
/// a gift of several things holds below it. The rows come one good a tick; a purchase in the gifts' shop, the
/// shop's arrival, or the castle rising, fills the list again.
class LVGiftLayer : public Node {
public:
    LVGiftLayer(IdPair castle, Size size);

private:
    void setUp() override;
    int castleLevel() const;
    void fill();
    void addNextGift();
    void addGift(int goodID, bool isLock);

    IdPair castle_;
    int filledLevel_ = 0;
    UIListView* list_ = nullptr;
    std::vector<std::pair<int, bool>> pending_;
    std::size_t next_ = 0;
    Ticket fillTimer_;
};

}  // namespace lantern
