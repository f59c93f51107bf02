#pragma once

#include <functional>
#include <optional>

#include "app/models/march/MarchRecord.h"
#include "engine/Node.h"

namespace lantern {

class MapArmyAnimationLayer;
class SpriteBatch;

/// One march on the world map: arrows that creep from its start to its target, in the colour of its side, and
/// the squad that walks them for the time the march has left. It removes itself when the march is due.
class MarchLine : public Node {
public:
    struct Ends {
        Vec2 out;
        Vec2 target;
    };

    /// `attacks` when the squad is to stop short of the target and fight there.
    MarchLine(MarchRecord march, Ends ends, bool attacks, std::optional<int> targetPlayer);

    const MarchRecord& march() const { return march_; }
    MapArmyAnimationLayer& squad() const { return *squad_; }
    void setTargetPlayerID(int playerID);
    /// Runs once the line has run its course and removed itself.
    void onEnded(std::function<void()> ended) { ended_ = std::move(ended); }

    /// The dots between the ends, 18 points apart at least; none when the ends coincide.
    static int dotCount(Ends ends);

private:
    void setUp() override;
    void addDots();
    void walk();
    void showNameAwayFromEnds(Vec2 stop, double seconds);
    void recolour();

    MarchRecord march_;
    Ends ends_;
    bool attacks_;
    std::optional<int> targetPlayer_;
    SpriteBatch* dots_ = nullptr;
    MapArmyAnimationLayer* squad_ = nullptr;
    std::function<void()> ended_;
};

}  // namespace lantern
