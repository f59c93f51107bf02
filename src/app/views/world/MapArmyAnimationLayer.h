#pragma once

#include <string>
#include <vector>

#include "app/models/march/MarchRecord.h"
#include "engine/Node.h"

namespace lantern {

class Label;
class Sprite;

/// The four soldiers who walk a march's line, with their shadows, a ring on the ground and their lord's name.
/// They face the way they go, each out of step with the others. A squad that attacks tells the monster it
/// fights, and tells it again that the fight is over when the squad goes.
///
/// It is named `my_squad` for the player's own march and `squad` for any other.
class MapArmyAnimationLayer : public Node {
public:
    MapArmyAnimationLayer(Vec2 target, Vec2 start, MarchRecord march);

    void playAttack();
    bool isAttacking() const { return attacking_; }
    /// The lord's name hides where a city beside the squad already writes it.
    void showName(bool shown);
    const MarchRecord& march() const { return march_; }

    /// The frames of a walk or an attack from one point towards another, and whether they are mirrored.
    struct Facing {
        std::string frames;
        bool mirrored = false;
    };
    static Facing facing(const std::string& kind, Vec2 from, Vec2 to);

private:
    void setUp() override;
    void onCleanup() override;

    void addSoldiers(const std::string& kind, Vec2 offset);
    void showOwner();

    Vec2 target_;
    Vec2 start_;
    MarchRecord march_;
    std::vector<Sprite*> soldiers_;
    std::vector<Node*> grounds_;
    Label* owner_ = nullptr;
    bool nameShown_ = true;
    bool attacking_ = false;
};

}  // namespace lantern
