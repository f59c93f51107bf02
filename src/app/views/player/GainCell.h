#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "protocol/IdPair.h"

namespace lantern {

class LayoutView;

/// Sets the player's army gains beside those of one hero, with arrows that page through the heroes. It stands
/// on its bottom left corner and can be a row of a list.
class GainCell : public Node {
public:
    /// With a troop kind it shows the gains of that kind and every hero who holds a post. Without one it
    /// shows all army gains and the commanders. It stays empty when there is no such hero.
    GainCell(double width, std::optional<int> troopID);

    bool isEmpty() const { return heroes_.empty(); }

private:
    void turnPage(int step);
    void showHero(IdPair hero);
    void showGains(IdPair hero);

    double width_;
    std::optional<int> troopID_;
    std::vector<IdPair> heroes_;
    std::ptrdiff_t current_ = 0;
    LayoutView* header_ = nullptr;
    Node* table_ = nullptr;
};

}  // namespace lantern
