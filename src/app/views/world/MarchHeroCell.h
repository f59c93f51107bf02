#pragma once

#include <functional>

#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"

namespace lantern {

class HeroItem;

/// A hero who may lead a march: name, level and picture, with a mark while chosen. A tap calls back.
class MarchHeroCell : public LayoutView {
public:
    MarchHeroCell(const HeroItem& hero, bool selected, std::function<void(IdPair)> tapped);
};

}  // namespace lantern
