/*
 * Paints particles without storing them: each frame works out from the elapsed time which numbers
 * are alive, and each particle's path and look from its number. `advance` only moves the clock and
 * asks for a repaint, so `draw` changes no state and gives the same picture for the same time.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/PictureDocuments.h"

namespace lantern {
namespace {

/// The chance in one particle: the same numbers whenever it is drawn. It must not come from the game's
/// generator, or taking a screenshot would change the course of a run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    double roll(ParticleData::Spread spread) {
        // One step of the SplitMix64 generator.
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        const double fraction = std::ldexp(double((bits ^ bits >> 31) >> 11), -53);
        // The fraction runs from 0 up to but not including 1, so a mean of 10 with variation 2 and
        // fraction 0.25 gives 9.
        return spread.mean + spread.variation * (2 * fraction - 1);
    }

private:
    std::uint64_t state_;
};

}  // namespace

// The shift leaves the low 32 bits of the seed free for the particle's number.
ParticleSystem::ParticleSystem(std::string_view file)
    : data_(engine().pictures().particles(file)), seed_(std::uint64_t(engine().nodeCount()) << 32) {
    restart();
}

void ParticleSystem::stop() {
    // The minimum keeps an end that has already passed; particles born before it live out their
    // time.
    emitsUntil_ = std::min(emitsUntil_, time_);
    redraw();
}

void ParticleSystem::restart() {
    time_ = 0;
    emitsUntil_ = data_->duration.value_or(std::numeric_limits<double>::infinity());
    setSelfAnimating(true);
    redraw();
}

bool ParticleSystem::isFinished() const {
    // Without a duration the end is infinite, so this holds only after `stop`.
    return time_ >= emitsUntil_ + data_->longestLife();
}

void ParticleSystem::advance(double dt) {
    time_ += dt;
    redraw();
    if (!isFinished()) return;
    setSelfAnimating(false);
    if (removesWhenFinished_) removeSelf();
}

void ParticleSystem::draw(Canvas& canvas) const {
    canvas.tint(color());
    canvas.setAdditive(data_->additive);

    // An emitter that would outrun its limit emits more slowly.
    const double emitting = std::min(data_->duration.value_or(data_->life.mean), data_->life.mean);
    // With a limit of 100 and a mean life of 2 seconds, at most 50 are born each second. A zero
    // rate makes the loop below empty, so nothing is divided by it.
    const double rate = emitting > 0 ? std::min(data_->rate, data_->most / emitting) : 0;
    // Particle n is born at n / rate: at rate 10 and time 0.25 numbers 0 to 2 exist, aged 0.25,
    // 0.15 and 0.05.
    const auto born = std::int64_t(std::ceil(std::min(time_, emitsUntil_) * rate));
    const auto oldest = std::int64_t(std::max(0.0, time_ - data_->longestLife()) * rate);
    for (std::int64_t number = oldest; number < born; ++number)
        drawParticle(canvas, number, time_ - double(number) / rate);
}

void ParticleSystem::drawParticle(Canvas& canvas, std::int64_t number, double age) const {
    Dice dice(seed_ + std::uint64_t(number));
    const double life = dice.roll(data_->life);
    // The loop's range goes by the longest life, so those with shorter lives drop out here.
    if (age >= life) return;

    const double share = age / life;
    // The order of the rolls is fixed: adding or moving one changes every value rolled after it.
    const Vec2 birthplace{dice.roll({0, data_->area.x}), dice.roll({0, data_->area.y})};
    const Vec2 heading = Transform::placing({}, {1, 1}, -dice.roll(data_->angle)).xAxis;
    const Vec2 place =
        birthplace + heading * dice.roll(data_->speed) * age + data_->gravity * (age * age / 2);
    const double startSize = dice.roll(data_->startSize);
    const double side = std::lerp(startSize, dice.roll(data_->endSize), share);

    const Canvas::Scope scope(canvas);
    canvas.transform(Transform::placing(place, {1, 1}, dice.roll(data_->spin) * age));
    canvas.tint(lerp(data_->startColor, data_->endColor, share));
    canvas.drawFrame(data_->picture, Rect().inset(-side / 2));
}

}  // namespace lantern
