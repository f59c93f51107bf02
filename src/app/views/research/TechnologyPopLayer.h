#pragma once

#include "app/views/research/TechPopBase.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One research: what it gives now and at the next level, and the way to its cost screen. That way is open
/// even when the research cannot be started, since the cost screen says why. It does not refresh while open.
class TechnologyPopLayer : public TechPopBase {
public:
    explicit TechnologyPopLayer(IdPair research);

private:
    void showBonuses(const TechEntry& entry);
    void showReadiness(const TechEntry& entry);
    void study();

    IdPair research_;
};

}  // namespace lantern
