#pragma once

#include <functional>
#include <vector>

#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"

namespace lantern {

/// The player's idle heroes, to choose one for a prayer. Closing it lets the reminders speak again.
class PrayHeroSelectLayer : public WindowBase {
public:
    explicit PrayHeroSelectLayer(std::function<void(IdPair)> picked);
    void closeWindow() override;
};

/// What has been taken of a gift: the player's own share first and marked, then the others.
class PrayGetRewardLayer : public WindowBase {
public:
    explicit PrayGetRewardLayer(const std::vector<tutorial::BlessingSharePB>& shares);
    void closeWindow() override;
};

}  // namespace lantern
