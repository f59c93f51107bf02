#pragma once

#include "app/views/research/TechPopBase.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One skill of one hero: its effect now and at the next level, and the button that raises it. It stays open
/// and follows the hero, so that point after point can be spent.
class HeroTechPopLayer : public TechPopBase {
public:
    HeroTechPopLayer(IdPair hero, int sid);

private:
    void refreshView();
    void showEffects(const TechEntry& skill);
    void addGuide();
    void btnStudyCheck();

    IdPair hero_;
    int sid_;
};

}  // namespace lantern
