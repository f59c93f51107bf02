#pragma once

#include <functional>
#include <vector>

#include "protocol/IdPair.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"

namespace lantern {

/// The screen of the prayer site.
struct PrayRoute {};

/// The window of the player's idle heroes; a pick closes it.
struct PrayHeroPickerRoute {
    std::function<void(IdPair hero)> picked;
};

/// The window of the shares taken from a gift, the player's own first.
struct GiftSharesRoute {
    std::vector<tutorial::BlessingSharePB> shares;
};

}  // namespace lantern
