#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/proto/DailyPB.pb.h"

namespace lantern {

/// One day of the daily bonus, with up to three rewards. A tap on the day that can be claimed today claims
/// it, once, and closes every screen.
class BonusCell : public LayoutView {
public:
    BonusCell(int day, const tutorial::DailyLoginInfoPB& data);

    /// The slots of a day; a day with more rewards shows the first ones.
    static constexpr int slotCount = 3;

private:
    void showLook();
    void showRewards();
    void claim();

    int day_;
    tutorial::DailyLoginInfoPB data_;
    /// As it was when the row was made.
    bool checked_;
    bool hasSent_ = false;
};

}  // namespace lantern
