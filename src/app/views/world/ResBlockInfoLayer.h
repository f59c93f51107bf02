#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class BlockData;

/// A resource tile: what is left on it, who gathers there, and the player's own gathering as it goes. It
/// follows the tile while it is open.
class ResBlockInfoLayer : public WindowBase {
public:
    explicit ResBlockInfoLayer(std::shared_ptr<const BlockData> block);

private:
    enum class State { free, mine, allied, other };

    void setUp() override;
    State state() const;
    void showState();
    void startProgress();
    void tickProgress();
    void stopProgress();
    void mainAction();

    std::shared_ptr<const BlockData> block_;
    bool gathering_ = false;
    double secondsLeft_ = 0;
};

}  // namespace lantern
