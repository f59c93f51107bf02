/*
 * Lets the player pick a city post for one hero, sending a request through HeroMgr only when the
 * post changes.
 */
#include "app/views/hero/PosSelectLayer.h"

#include <string>

#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"

namespace lantern {

PosSelectLayer::PosSelectLayer(IdPair hero)
    : WindowBase(
          {.title = i18n("pos_select"), .wType = WindowType::Small, .layout = "pos_select_window.json"}),
      hero_(hero) {
    // Posts count up from 0 to Vindicator inclusive, and the layout needs a btn_pos_ and a
    // btn_lab_ button for each number.
    for (int post = 0; post <= static_cast<int>(City_Position::Vindicator); ++post) {
        const std::string number = std::to_string(post);
        onClick(button("btn_pos_" + number), [this, post] { choose(post); });
        onClick(button("btn_lab_" + number), [this, post] { choose(post); });
    }
}

void PosSelectLayer::choose(int post) {
    HeroMgr& heroes = sharedMgr<HeroMgr>();
    const auto chosen = static_cast<City_Position>(post);
    // The hero is looked up anew at the tap; if it is no longer found, the window just closes.
    if (const HeroItem* hero = heroes.GetHeroItemByID(hero_); hero && hero->GetPosition() != chosen)
        heroes.SetHeroPosition(hero_, chosen);
    close();
}

}  // namespace lantern
