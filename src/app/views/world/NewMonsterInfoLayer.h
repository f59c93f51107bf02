#pragma once

#include <memory>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

class BlockData;

/// A monster: what it is, what it may leave, and the way to fight it alone or in a rally. A roaming one shows
/// its health and the time until it leaves, and closes when it does. A notice warns when the idle troops look
/// too few for it.
class NewMonsterInfoLayer : public WindowBase {
public:
    explicit NewMonsterInfoLayer(std::shared_ptr<const BlockData> block);

private:
    void showRewards();
    void warnOfStrength();
    void showRoaming();

    std::shared_ptr<const BlockData> block_;
    double secondsLeft_ = 0;
};

}  // namespace lantern
