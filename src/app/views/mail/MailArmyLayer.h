#pragma once

#include "app/models/mail/Casualties.h"
#include "app/views/WindowView/WindowBase.h"
#include "framework/ui/LayoutView.h"

namespace tutorial {
class BattleArmyPB;
}

namespace lantern {

/// One army of a battle report: what became of its troops, its hero, and a button to see each kind.
class MailArmyLayer : public LayoutView {
public:
    MailArmyLayer(const tutorial::BattleArmyPB& army, bool isNPC);

private:
    void btnLookCheck() const;

    ArmyCasualties casualties_;
};

/// The troops of one army of a battle, kind by kind.
class MailArmyDetailsWin : public WindowBase {
public:
    explicit MailArmyDetailsWin(const std::map<int, Casualties>& totalTroops);
};

/// One kind of troop of an army in a battle.
class MailArmyCellLayer : public LayoutView {
public:
    MailArmyCellLayer(int troopID, const Casualties& casualties);
};

}  // namespace lantern
