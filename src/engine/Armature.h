#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "engine/Node.h"

namespace lantern {

class Sprite;
struct ArmatureAnimation;
struct ArmatureData;

/// A figure made of a few pictures that move by key frames, anchored at its centre.
/// An animation that does not loop holds its last pose.
///
/// Each part is a picture of its own below the figure, so that a frame paints again only the parts that
/// moved: a swinging lantern, not the whole advisor who holds it. Its colour and opacity reach the parts.
class Armature : public Node {
public:
    /// `Armature("yingdao.json")`.
    explicit Armature(std::string_view file);

    /// Starts an animation from its beginning; it loops if its file says so.
    void play(std::string_view animation);
    void play(std::string_view animation, bool loops);
    /// Holds the present pose.
    void pause();
    void resume();

    bool isPlaying() const { return playing_; }
    /// Seconds into the animation.
    double time() const { return time_; }

protected:
    void advance(double dt) override;

private:
    void setPlaying(bool playing);
    /// Puts every part where the present time of the animation has it.
    void pose();

    std::string file_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<Sprite*> parts_;
    const ArmatureAnimation* animation_ = nullptr;
    double time_ = 0;
    bool loops_ = false;
    bool playing_ = false;
};

}  // namespace lantern
