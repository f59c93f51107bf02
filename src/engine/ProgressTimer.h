#pragma once

#include "engine/Sprite.h"

namespace lantern {

/// A sprite that shows only a share of its picture: a bar that fills, or a clock face.
class ProgressTimer : public Sprite {
public:
    /// Which way the shown part grows. The clock face starts at twelve.
    enum class Sweep { Rightward, Leftward, Upward, Downward, Clockwise };

    using Sprite::Sprite;

    void setSweep(Sweep sweep);
    /// From 0, as at first, to 100.
    double percentage() const { return percentage_; }
    void setPercentage(double percentage);

protected:
    void drawPicture(Canvas& canvas) const override;

private:
    Sweep sweep_ = Sweep::Rightward;
    double percentage_ = 0;
};

/// Runs on a `ProgressTimer`.
Action progressTo(double seconds, double percentage);

}  // namespace lantern
