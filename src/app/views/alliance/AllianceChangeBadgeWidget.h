#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// Picks a badge: an emblem over a flag, or one of the emblems that are badges alone, which hide the flag and
/// its arrows. It starts on the first whole badge over a flag drawn by lot; both ends of each range wrap.
class AllianceChangeBadgeWidget : public LayoutView {
public:
    AllianceChangeBadgeWidget();

    int getCurFlagID() const { return flagID_; }
    int getCurBadgeID() const { return badgeID_; }

private:
    void stepFlag(int step);
    void stepBadge(int step);
    /// An id outside its range changes nothing.
    void setFlag(int flagID);
    void setBadge(int badgeID);

    int flagID_ = 0;
    int badgeID_ = 0;
};

}  // namespace lantern
