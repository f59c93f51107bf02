#pragma once

#include "app/models/player/OtherMgr.h"
#include "framework/ui/LayoutView.h"
#include "protocol/proto/BlessingGiftsPB.pb.h"

namespace lantern {

/// A gift that a player has shared: who, and a tap that takes a share. The player's own gift has a layout of
/// its own.
class PrayShareRewardCell : public LayoutView {
public:
    PrayShareRewardCell(const OtherMgr::PlayerRecord* sharer, const tutorial::BlessingGiftsPB& gift,
                        bool isOwn);

    /// Draws the sharer again, once its record has come.
    void resetData(const OtherMgr::PlayerRecord* sharer);

private:
    tutorial::BlessingGiftsPB gift_;
};

}  // namespace lantern
