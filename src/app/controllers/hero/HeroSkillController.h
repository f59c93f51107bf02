#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "protocol/IdPair.h"

namespace lantern {

class TechContentView;

/// A hero's three skill trees, one tab each, with its unspent points and the button that resets them. It
/// opens on the tree of the hero's post, and on the commander's for a civilian.
class HeroSkillController : public SimpleControllerBase {
public:
    HeroSkillController(IdPair hero, int tab);

private:
    void viewDidLoad() override;
    void showTree(int tag);

    IdPair hero_;
    int tab_;
    TechContentView* page_ = nullptr;
};

}  // namespace lantern
