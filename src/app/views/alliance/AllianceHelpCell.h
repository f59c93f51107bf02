#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/proto/AllianceHelp.pb.h"

namespace lantern {

/// A member's job that the player may help, with the helps it has had. The asker's name and position come
/// when the other players' records have them.
class AllianceHelpCell : public LayoutView {
public:
    explicit AllianceHelpCell(tutorial::AllianceHelpPB data);

private:
    void fill();

    tutorial::AllianceHelpPB data_;
};

}  // namespace lantern
