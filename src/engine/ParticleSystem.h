#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Node.h"

namespace lantern {

struct ParticleData;

/// Sparks, smoke or fire from a particle file, emitted around the node's origin from the moment it is shown.
///
/// Each particle's whole flight follows from its number and the time, so a system that is not drawn costs
/// nothing.
class ParticleSystem : public Node {
public:
    /// `ParticleSystem("renwuwancheng.plist")`.
    explicit ParticleSystem(std::string_view file);

    /// Emits no more; the particles in flight live out their time.
    void stop();
    void restart();
    /// Whether emitting has ended and the last particle is gone.
    bool isFinished() const;
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

protected:
    void advance(double dt) override;
    void draw(Canvas& canvas) const override;

private:
    void drawParticle(Canvas& canvas, std::int64_t number, double age) const;

    std::shared_ptr<const ParticleData> data_;
    std::uint64_t seed_;
    double time_ = 0;
    double emitsUntil_ = 0;
    bool removesWhenFinished_ = false;
};

}  // namespace lantern
