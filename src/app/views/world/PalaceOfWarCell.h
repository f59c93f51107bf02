#pragma once

#include "app/models/alliance/DeclareBattleRecord.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A rally of the alliance (type 1), with the way to its detail, or a battle declared on the alliance (type
/// 2), with the way to reinforce the defender. It fills again as the players' and the city's records come.
class PalaceOfWarCell : public LayoutView {
public:
    PalaceOfWarCell(int type, DeclareBattleRecord data);

private:
    void fillLabels();
    void showCountdown();

    int type_;
    DeclareBattleRecord data_;
};

}  // namespace lantern
