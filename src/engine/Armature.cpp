/*
 * Shows a figure by giving each part of its data a Sprite and setting that sprite from the part's
 * key frames or its rest pose. Choosing an animation rewinds it, each advance moves its time on
 * and wraps or holds it at the end, and both finish by posing the parts. The sprites, the data's
 * parts and an animation's tracks are matched by index, so their order must agree.
 */
#include "engine/Armature.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/PictureDocuments.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

// Needs at least one key, sorted by time. Before the first key and after the last, that key holds.
// Between two, the numbers are blended but the picture stays the earlier one's: with keys at 1 s
// and 3 s, a time of 1.5 s gives a share of 0.25.
ArmatureKey poseAt(const std::vector<ArmatureKey>& keys, double time) {
    const auto next = std::ranges::find_if(keys, [time](const ArmatureKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();

    const ArmatureKey& last = *std::prev(next);
    const double share = (time - last.time) / (next->time - last.time);
    return {time,
            lerp(last.position, next->position, share),
            lerp(last.scale, next->scale, share),
            std::lerp(last.rotation, next->rotation, share),
            std::lerp(last.opacity, next->opacity, share),
            last.picture};
}

}  // namespace

Armature::Armature(std::string_view file) : file_(file), data_(engine().pictures().armature(file)) {
    Node::setAnchorPoint(anchor::center);
    Node::setSize(data_->size);
    setCascadeColor(true);
    for (const ArmatureData::Part& part : data_->parts) {
        Sprite& picture = add<Sprite>();
        picture.setAnchorPoint(part.anchorPoint);
        parts_.push_back(&picture);
    }
    pose();
}

void Armature::play(std::string_view animation) {
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end()) {
        if (!data_->parts.empty()) logProblem("missing animation {} in {}", animation, file_);
        return;
    }
    animation_ = &found->second;
    loops_ = animation_->loops;
    time_ = 0;
    setPlaying(true);
    pose();
}

void Armature::play(std::string_view animation, bool loops) {
    play(animation);
    loops_ = loops;
}

void Armature::pause() {
    setPlaying(false);
}

void Armature::resume() {
    // Without an animation the figure must not count as playing, since advance uses animation_
    // unchecked.
    setPlaying(animation_ != nullptr);
}

void Armature::setPlaying(bool playing) {
    playing_ = playing;
    setSelfAnimating(playing);
}

void Armature::advance(double dt) {
    time_ += dt;
    if (time_ >= animation_->duration - timeTolerance) {
        if (loops_ && animation_->duration > 0) {
            // The tolerance is added here too; otherwise a time a hair short of the duration would
            // stay there and show the end of the loop, not its beginning. With 2 s, a time of 2.3
            // goes on at 0.3.
            time_ = std::fmod(time_ + timeTolerance, animation_->duration);
        } else {
            time_ = animation_->duration;
            pause();
        }
    }
    pose();
}

void Armature::pose() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const bool moves = animation_ && !animation_->tracks[i].empty();
        const ArmatureKey key = moves ? poseAt(animation_->tracks[i], time_) : data_->parts[i].rest;
        Sprite& part = *parts_[i];
        part.setFrame(key.picture);
        part.setPosition(key.position);
        part.setScale(key.scale.x, key.scale.y);
        part.setRotation(key.rotation);
        part.setOpacity(int(255 * key.opacity));
    }
}

}  // namespace lantern
