#pragma once

#include <optional>

#include "app/controllers/hero/HeroCarousel.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class HeroItem;

/// The player's own heroes, one at a time: figure, post, state, experience, skill points and the six places
/// of equipment, and for a captured or fallen hero who holds it and where. It changes nothing itself: what it
/// opens does, and it draws again from the hero's and the equipment's events.
class HeroViewController : public HeroCarousel {
public:
    explicit HeroViewController(int heroIndex = 1, std::optional<IdPair> only = std::nullopt);

private:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    int heroCount() const override;
    void showHero(bool turned) override;

    const HeroItem* shown() const;
    void showCaptor(const HeroItem& hero);
    void refreshCaptor();
    void showExperience(const HeroItem& hero);
    void addExperience();
    void tapPlace(int slot);
    void openSkills();
    /// The tutorial of this screen: the first necklace, a skill, the next hero.
    void addGuide();
    void jumpToCaptor();

    std::vector<IdPair> heroes_;
    std::optional<WorldPoint> captorCity_;
    /// The captor whose city has been asked after, once for each captor shown.
    std::optional<int> cityAskedOf_;
};

}  // namespace lantern
