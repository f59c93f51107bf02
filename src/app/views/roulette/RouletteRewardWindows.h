#pragma once

#include <array>
#include <vector>

#include "app/views/WindowView/WindowBase.h"
#include "base/Numbers.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

class ItemIconCellLayer;

/// What a base spin won. Its button claims it, and so does closing it by a tap outside or the back key, so
/// that the wheel is free again however the window goes.
class RouletteBaseRewardWin : public WindowBase {
public:
    struct Prize {
        int key = 0;
        Amount value = 0;
        int rank = 0;
    };

    explicit RouletteBaseRewardWin(const Prize& prize);

    void closeWindow() override;

private:
    bool hasClaimed_ = false;
};

/// An extra spin: four cards face down. The one picked claims the prize, which the server fixed with the
/// spin, and then the others turn to what might have been. The close button shows only then; a window
/// closed before a card was picked claims the prize all the same.
class RouletteExRewardWin : public WindowBase {
public:
    struct Prize {
        tutorial::SingleDataPB reward;
        std::vector<tutorial::SingleDataPB> rewardList;
        int rank = 0;
    };

    explicit RouletteExRewardWin(const Prize& prize);

    void closeWindow() override;

    static constexpr double turnDelay = 0.3;

private:
    void pick(std::size_t card);
    void turnOthers(std::size_t picked);

    Prize prize_;
    std::array<ItemIconCellLayer*, 4> cards_{};
    bool hasPicked_ = false;
};

}  // namespace lantern
