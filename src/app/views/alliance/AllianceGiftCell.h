#pragma once

#include "app/models/alliance/AllianceExtMgr.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A gift waiting to be opened, with the time left to open it. The row shows the countdown that the manager
/// keeps; it counts nothing itself.
class AllianceGiftCell : public LayoutView {
public:
    explicit AllianceGiftCell(AllianceGift gift);

private:
    void showCountdown();

    AllianceGift gift_;
};

}  // namespace lantern
