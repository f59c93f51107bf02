#pragma once

#include <optional>

#include "app/controllers/hero/HeroCarousel.h"

namespace lantern {

/// Another player's heroes, read only, as the hero manager held them when the screen opened: figure, level,
/// post and worn cards, and the hero's bonuses. Without any, it shows an empty stage.
class OtherHeroController : public HeroCarousel {
public:
    OtherHeroController(int playerID, std::optional<IdPair> only);

private:
    void viewDidLoad() override;
    int heroCount() const override;
    void showHero(bool turned) override;

    int playerID_;
    std::vector<IdPair> heroes_;
};

}  // namespace lantern
