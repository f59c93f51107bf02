#pragma once

#include <optional>
#include <vector>

#include "app/controllers/hero/HeroCarousel.h"

namespace lantern {

/// Another player's heroes, read only, as the hero manager holds them: figure, level,
/// post and worn cards, and the hero's bonuses. Without any, it shows an empty stage until they come.
class OtherHeroController : public HeroCarousel {
public:
    OtherHeroController(int playerID, std::optional<IdPair> only);

private:
    void viewDidLoad() override;
    int heroCount() const override;
    void showHero(bool turned) override;
    void collectHeroes();
    void waitForHeroes();
    void showStage(bool shown);
    void showHeroes();

    int playerID_;
    std::optional<IdPair> only_;
    std::vector<IdPair> heroes_;
};

}  // namespace lantern
