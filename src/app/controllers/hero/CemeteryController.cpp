/*
 * Lists the player's dead heroes, one row each, and closes the list with a foot that opens the
 * cemetery's description. The rows are built once, in the constructor, from what HeroMgr holds at
 * that moment. A row's button leads on to the screen of that hero by its id.
 */
#include "app/controllers/hero/CemeteryController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/logic/info/MoreInfoLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// A fallen hero in the list.
class CemeteryCellLayer : public LayoutView {
public:
    explicit CemeteryCellLayer(const HeroItem& hero) : LayoutView("ying_xiong_mu_di.json") {
        // The button's handler runs long after the constructor, so it captures this copy of the id
        // and not the reference to the hero.
        const IdPair id = hero.id();
        label("lab_name").setText(objectName(id.ObjectID));
        image("img_icon").setImage(objectIcon(id.ObjectID));
        label("lab_lv").setText(i18n("prison_lv", {{"lv", hero.lv()}}));
        // Two texts are nested: the post's name is translated first and then put into the
        // "prison_position" sentence.
        label("lab_position")
            .setText(i18n("prison_position", {{"name", i18n(postNameKey(hero.GetPosition()))}}));
        onClick(button("btn_check"), [id] { openScreen(DeadHeroRoute{id}); });
    }
};

/// The foot of the list, with what the cemetery is for.
class CemeteryFoot : public LayoutView {
public:
    explicit CemeteryFoot(IdPair cemetery) : LayoutView("jian_yu_anniu.json") {
        onClick(button("btn_more"), [cemetery] {
            // The description is looked up at the tap. Only the first entry is shown, and without
            // entries the window opens with an empty text.
            const MoreInfoData info = MoreInfoLogic::GetMoreInfo(cemetery.ObjectID, cemetery.PrivateID);
            openWindow<WindowWithALabel>(objectName(cemetery.ObjectID),
                                         info.empty() ? "" : info.front().desc);
        });
    }
};

}  // namespace

CemeteryController::CemeteryController(IdPair cemetery) : BuildingBaseController(cemetery, "mu_di.json") {
    setbtnDeconstructBright();
    UIListView& rows = list("list_dead");
    for (const HeroItem* hero : sharedMgr<HeroMgr>().GetHeroListByState(HeroState::Dead))
        rows.addRow<CemeteryCellLayer>(*hero);
    // Added after the loop to stay below the heroes; with no dead hero it is the only row.
    rows.addRow<CemeteryFoot>(cemetery);
}

}  // namespace lantern
