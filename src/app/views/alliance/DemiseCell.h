#pragma once

#include "app/models/alliance/AllianceRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A member to hand the alliance to. Handing over asks first, then closes every screen at once.
class DemiseCell : public LayoutView {
public:
    explicit DemiseCell(AllianceMember data);

private:
    void showPlayer();
    void confirm();

    AllianceMember data_;
};

}  // namespace lantern
