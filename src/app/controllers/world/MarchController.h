#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/world/MarchParam.h"
#include "protocol/IdPair.h"

namespace lantern {

class HeroItem;

/// Picks a hero and troops of the current city for one march, against the march size, and sends it. The
/// screen leaves at once; the answer belongs to the march manager.
///
/// Every march with a hero starts at `March`, which asks the march rules first and shows their refusal. A
/// refusal for the player's own new player's protection offers to give it up and go on.
class MarchController : public SimpleControllerBase {
public:
    explicit MarchController(MarchParam param);

    static void March(MarchParam param);

private:
    void viewDidLoad() override;

    void showLists();
    void showHeroList();
    void showTroopView();
    void chooseHero(IdPair hero);
    void dropHero();
    void fill();
    void setCount(int troopID, Amount count);
    void refreshTotals();
    void refreshTime();
    void send();

    MarchParam param_;
    std::optional<IdPair> hero_;
    Amounts counts_;
};

}  // namespace lantern
