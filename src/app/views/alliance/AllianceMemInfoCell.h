#pragma once

#include "app/models/alliance/AllianceRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A member in the member list. Its name, power and last login come from the other players' records, and
/// follow them; until one has come it shows the player's id. The player's own row has its button off.
class AllianceMemInfoCell : public LayoutView {
public:
    /// What the row's button does.
    enum class Type { member_manage = 0, member_look = 2 };

    AllianceMemInfoCell();

    void resetData(Type mode, AllianceMember member);

private:
    void showPlayer();
    void act();

    Type mode_ = Type::member_manage;
    AllianceMember member_;
};

}  // namespace lantern
