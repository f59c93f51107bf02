#include "engine/Armature.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/PictureDocuments.h"

namespace lantern {
namespace {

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
}

void Armature::play(std::string_view animation, bool loops) {
    play(animation);
    loops_ = loops;
}

void Armature::pause() {
    setPlaying(false);
}

void Armature::resume() {
    setPlaying(animation_ != nullptr);
}

void Armature::setPlaying(bool playing) {
    playing_ = playing;
    setSelfAnimating(playing);
    redraw();
}

void Armature::advance(double dt) {
    time_ += dt;
    redraw();
    if (time_ < animation_->duration - timeTolerance) return;
    if (loops_ && animation_->duration > 0) {
        time_ = std::fmod(time_ + timeTolerance, animation_->duration);
    } else {
        time_ = animation_->duration;
        pause();
    }
}

void Armature::draw(Canvas& canvas) const {
    canvas.tint(color());
    for (std::size_t i = 0; i < data_->parts.size(); ++i) {
        const ArmatureData::Part& part = data_->parts[i];
        const bool moves = animation_ && !animation_->tracks[i].empty();
        const ArmatureKey pose = moves ? poseAt(animation_->tracks[i], time_) : part.rest;

        const Canvas::Scope scope(canvas);
        canvas.transform(Transform::placing(pose.position, pose.scale, pose.rotation));
        canvas.tint(colors::white.withAlpha(int(255 * pose.opacity)));
        canvas.drawFrame(pose.picture, {-pose.picture.size.at(part.anchorPoint), pose.picture.size});
    }
}

}  // namespace lantern
