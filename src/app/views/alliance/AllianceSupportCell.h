#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/proto/AllianceLogic.pb.h"

namespace lantern {

/// A member's city with the member's name and power, and the way to reinforce it. The own city has no button.
class AllianceSupportCell : public LayoutView {
public:
    explicit AllianceSupportCell(tutorial::MemberCityPB data);

private:
    void fill();
    void reinforce();

    tutorial::MemberCityPB data_;
};

}  // namespace lantern
