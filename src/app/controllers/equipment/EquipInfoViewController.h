#pragma once

#include <optional>

#include "app/controllers/general/UIViewController.h"
#include "app/views/equipment/CardGrid.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One slot of one of the player's heroes: every card that fits the slot, the chosen card's name, level, post
/// and bonuses (or their differences from the card worn there), and the buttons to wear or take it off, set
/// its gems or look at the gems. Wearing closes the screen at once; the hero screen shows the outcome.
class EquipInfoViewController : public UIViewController {
public:
    EquipInfoViewController(IdPair hero, std::optional<IdPair> worn, int slot);

private:
    void viewDidLoad() override;
    void showCards();
    void select(std::optional<IdPair> card);
    void showProperties();
    void equip();

    IdPair hero_;
    std::optional<IdPair> worn_;
    int slot_;
    std::optional<IdPair> selected_;
    CardGrid cards_;
};

}  // namespace lantern
