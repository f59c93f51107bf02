#pragma once

#include "app/models/alliance/DeclareBattleRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A march that has joined a rally: its slot, its member, its troops and when it arrives.
class SupportArmyCell : public LayoutView {
public:
    SupportArmyCell(int index, DeclareBattleRecord::Army data);

private:
    void fillName();
    void showArrival();

    DeclareBattleRecord::Army data_;
};

}  // namespace lantern
