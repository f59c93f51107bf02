#pragma once

#include "framework/ui/LayoutView.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The points that a hero has left to spend; it follows them by itself.
class SkillPointStrip : public LayoutView {
public:
    explicit SkillPointStrip(IdPair hero);

private:
    void refreshView();

    IdPair hero_;
};

}  // namespace lantern
