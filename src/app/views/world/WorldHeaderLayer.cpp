/*
 * Wires the tools over the world map to the screens and layers they open. Full view and home act
 * through the main layer, which is fetched anew for each press because it can be missing.
 * fullView_ is the only state kept, and toggleFullView() is the one place that changes it,
 * together with the band's background and the main layer's toolbar.
 */
#include "app/views/world/WorldHeaderLayer.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/Stage.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/GotoPositionLayer.h"
#include "app/views/world/MiniMapScrollLayer.h"
#include "app/views/world/WorldView.h"
#include "base/Numbers.h"
#include "engine/Label.h"

namespace lantern {
namespace {

constexpr int miniMapOrder = 90;

// Null when the main layer is gone, so callers check it. The lock ends on return and the pointer
// keeps nothing alive, so fetch it for each use and do not store it.
MainLayer* mainLayer() {
    return stage().mainLayer.lock().get();
}

}  // namespace

WorldHeaderLayer::WorldHeaderLayer() : LayoutView("shi_jie_di_tu_tou_bu.json") {}

void WorldHeaderLayer::setUp() {
    setName("WorldHeaderLayer");
    onClick(button("btn_zoom"), [this] { toggleFullView(); });
    onClick(button("btn_my"), [this] { goHome(); });
    onClick(button("btn_search"), [] {
        // The go-to window works on the world map itself, so without a map it is not opened.
        if (MainLayer* main = mainLayer(); main && main->layerWorldMap())
            addWidgetToCurWindow(make<GotoPositionLayer>(*main->layerWorldMap()),
                                 DrawOrder::windowOverWindow);
    });
    onClick(button("btn_army"), [] { openScreen(ArmyListRoute{}); });
    onClick(button("btn_collect"), [] { initNavigationController(CollectViewRoute{}); });
    onClick(button("btn_minimap"), [this] { openMiniMap(); });
    // One function serves both the first display and later changes of the amount.
    const auto showGold = [this] { label("lab_gold").setText(convertkDecimalStyle(ownedGold())); };
    keep(followAmount(objectCateID::GOLD, showGold));
    showGold();
}

void WorldHeaderLayer::SetMiniMapiconVisible(bool shown) {
    for (const char* tool : {"panel_addButtonHead", "btn_search", "btn_zoom", "btn_my"})
        widget(tool).setVisible(shown);
    for (const char* caption : {"lab_search", "lab_zoom", "lab_my"})
        widget(caption).setVisible(shown);
}

// The place given is that of "btn_my", the home button.
Vec2 WorldHeaderLayer::GetMiniMapiconPosition() {
    return button("btn_my").position();
}

// Does nothing outside full view, so it can be called at any time without turning full view on.
void WorldHeaderLayer::checkWorldHide() {
    if (fullView_) toggleFullView();
}

void WorldHeaderLayer::toggleFullView() {
    MainLayer* main = mainLayer();
    // Leaving before the flag flips keeps fullView_ in agreement with the toolbar, which cannot be
    // changed without the main layer.
    if (!main) return;
    fullView_ = !fullView_;
    widget("img_bk").setVisible(!fullView_);
    if (fullView_)
        main->hideToolbar();
    else
        main->showToolbar();
}

void WorldHeaderLayer::goHome() {
    MainLayer* main = mainLayer();
    if (!main || !main->layerWorldMap()) return;
    main->layerWorldMap()->jumpToHome();
    // The position label is set to the home city's tile along with the jump; with no current city
    // it is left as it was.
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem())
        main->setPosLabel(city->mapBlock().posinfo().x(), city->mapBlock().posinfo().y());
}

void WorldHeaderLayer::openMiniMap() {
    // The mini map opens only for a member of an alliance. Anyone else gets a tip, whose callback
    // opens the alliance screens.
    if (AllianceLogic::CheckCurrPlayerInAlliance()) {
        // The mini map gets the header weakly, so it does not keep it alive.
        addWidgetToCurWindow(make<MiniMapScrollLayer>(std::weak_ptr<WorldHeaderLayer>(shared(*this))),
                             miniMapOrder);
        return;
    }
    ErrHandle::PopupTip(
        {.title = i18n("tip_default_title"), .content = i18n("tip_no_alliance_join"), .callback = [] {
             openScreen(AllianceCreateRoute{});
             openScreen(NotJoinAllianceRoute{});
         }});
}

}  // namespace lantern
