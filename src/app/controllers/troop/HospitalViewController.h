#pragma once

#include "app/controllers/troop/TroopBuildingController.h"
#include "app/logic/troop/HospitalLogic.h"

namespace lantern {

/// Lists the wounded, and prices the player's plan to heal them. The plan lives only on this screen, and is
/// cleared as soon as it is sent.
class HospitalViewController : public TroopBuildingController {
public:
    explicit HospitalViewController(IdPair hospital);

    /// Kind → count; each replaces what the plan held of that kind.
    void addTroopList(Amounts cureList);

private:
    void viewDidLoad() override;
    void refreshView() override;
    /// Takes the kind out of the plan, so that the picker may offer all that the rest leaves.
    void openKind(int kind) override;

    void showWounded();
    void showBeds();
    void setPlan(CurePlan plan);
    void enableHealing();
    void heal(const Node& tapped, ProductionMode mode);

    CurePlan plan_;
};

}  // namespace lantern
