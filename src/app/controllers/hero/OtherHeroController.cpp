/*
 * Shows another player's heroes on the shared stage with the controls for managing them hidden or
 * disabled. The constructor collects the ids that the hero manager already has. If there are some,
 * viewDidLoad starts the carousel; if not, it hides the stage and waits for an event that brings
 * them. Each draw then fetches the hero's record again by player and id.
 */
#include "app/controllers/hero/OtherHeroController.h"

#include <string>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

// The ids are collected here because viewDidLoad chooses by them between starting and waiting.
OtherHeroController::OtherHeroController(int playerID, std::optional<IdPair> only)
    : HeroCarousel(only.has_value()), playerID_(playerID), only_(only) {
    collectHeroes();
    setArrowsRestDuringSlide(true);
}

// Can run again when the heroes arrive: it clears first, so none is listed twice, and no list from
// the manager leaves it empty.
void OtherHeroController::collectHeroes() {
    heroes_.clear();
    if (const auto list = sharedMgr<HeroMgr>().GetOtherPlayerHeroList(playerID_, only_)) {
        for (const tutorial::HeroDetailPB* hero : *list)
            heroes_.push_back(idPair(hero->heroid()));
    }
}

int OtherHeroController::heroCount() const {
    return static_cast<int>(heroes_.size());
}

void OtherHeroController::viewDidLoad() {
    for (const char* hidden :
         {"lab_state", "btn_boost", "btn_skillpoint", "btn_help", "panel_captor", "panel_lizi"})
        widget(hidden).setVisible(false);
    button("btn_pos").setButtonEnabled(false);
    button("btn_lab").setButtonEnabled(false);
    UIPushButton& property = button("btn_property");
    property.setButtonLabelString(i18n("hero_property"));
    // Alone in its row, in the middle of the screen.
    if (const Node* row = property.parent()) property.setX(row->size().width / 2);
    // These stand for the whole life of the screen: showHero does not touch the experience, so the
    // text stays masked and the bar full for each hero.
    label("lab_exp").setText("????? / ?????");
    progress("loadingbar_hero_exp").setPercent(100);
    onClick(button("btn_property"), [this] {
        // The index is valid because showStage keeps this button disabled while the list is empty.
        openScreen(HeroInfoRoute{heroes_.at(static_cast<std::size_t>(position() - 1)), playerID_});
    });
    if (!heroes_.empty()) return showHeroes();
    showStage(false);
    waitForHeroes();
}

/// The heroes were asked for as the screen was opened, and may come a moment after it.
void OtherHeroController::waitForHeroes() {
    listen(sharedMgr<HeroMgr>(), [this](const OtherHeroesEvent& event) {
        // Takes the first list that has heroes in it. Events of other players are skipped, and
        // later ones for this player do not rebuild the list, so the position stays valid.
        if (event.playerID != playerID_ || !heroes_.empty()) return;
        collectHeroes();
        if (heroes_.empty()) return;
        showStage(true);
        showHeroes();
    });
}

void OtherHeroController::showStage(bool shown) {
    widget("panel_desc").setVisible(shown);
    // The arrows stay hidden for a single hero even when the stage comes back.
    for (const char* arrow : {"btn_pre", "btn_nex"})
        widget(arrow).setVisible(shown && !only_);
    button("btn_property").setButtonEnabled(shown);
}

void OtherHeroController::showHeroes() {
    // Reached only with a filled list, since a swipe on an empty one would make showHero read past
    // its end.
    takeSwipes();
    start();
}

void OtherHeroController::showHero(bool turned) {
    const IdPair id = heroes_.at(static_cast<std::size_t>(position() - 1));
    const tutorial::HeroDetailPB* hero = sharedMgr<HeroMgr>().GetOtherPlayerHeroByID(playerID_, id);
    if (!hero) return;
    if (turned) showFigure(id.ObjectID);
    label("lab_name").setText(objectName(id.ObjectID));
    label("lab_lv").setText(i18n("level_short", {{"level", hero->herodata().baseproperty().lv()}}));
    showPost(sharedMgr<HeroMgr>().GetOtherPlayerHeroPost(playerID_, id));
    // One entry per slot in the order of the record, empty ids included, since showEquipment tells
    // the places apart by order.
    std::vector<IdPair> slots;
    for (const tutorial::EquipSlotPB& slot : hero->herodata().equipslot())
        slots.push_back(idPair(slot.object()));
    showEquipment(slots);
}

}  // namespace lantern
