/*
 * Runs the bottom bar and the change between city and map. A change clears loadResourceFinish_,
 * shows the clouds, sets the view type and asks for the textures of the other side. When these
 * have arrived, a callback closes the open screens, has MainLayer enter the view, sets the flag
 * again and lets the clouds go. viewType_ thus names the side being headed for while the flag is
 * false, and the two together decide what a press or a jump does.
 */
#include "app/views/main/MainBottomLayer.h"

#include <array>

#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/CloudLayer.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/ViewEvents.h"
#include "app/models/guide/GuideEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/generalUtil.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/main/ChatStrip.h"
#include "app/views/main/IdleReminder.h"
#include "app/views/main/MainEvents.h"
#include "app/views/main/MainLayer.h"
#include "app/views/main/bottomBadges.h"
#include "base/Log.h"

namespace lantern {
namespace {

/// The map draws its first tiles before the curtain opens on it.
constexpr double mapCurtainDelay = 0.2;
/// The steps of the gathering guide that point at the switch, and the one that waits for the city to be back.
constexpr std::array switchSteps{3, 11};
constexpr GuideStep returnToCityStep{guideID::op_Gather, 12};

// Asked before any change to the map begins, so that no state is altered for a map that has no
// screen.
bool hasWorldMap() {
    const bool present = hasRoute<MapLayerRoute>();
    if (!present) logInfo("no screen for MapLayerRoute");
    return present;
}

}  // namespace

MainBottomLayer::MainBottomLayer(MainLayer& mainLayer)
    : LayoutView("main_bottom.json"),
      mainLayer_(mainLayer),

      reminder_(add<IdleReminder>(*this)) {
    addChild(make<ChatStrip>(), -1).setY(size().height);
    sharedMgr<PlayerMgr>().setMainCityViewType(viewType_);
    markSelected(button("btn_home"));
    bindButtons();
    offerSwitchToGuide();
    addBottomBadges(*this);
    listen(gViewEvent(), [this](const ViewEventEnum::event_tiaozhuang_world_change& jump) {
        tiaozhuangEnable(jump.point);
    });
}

void MainBottomLayer::bindButtons() {
    // The given function tells whether its screen opened, and only then does the marker move. The
    // button may be captured by reference because it belongs to this layer's own layout.
    const auto bind = [this](std::string_view name, auto open) {
        UIButton& chosen = button(name);
        onClick(chosen, [this, &chosen, open] {
            if (open()) markSelected(chosen);
        });
    };
    bind("btn_home", [this] {
        btnHomeCallback();
        // btnHomeCallback returns nothing, so the cleared flag stands for a change under way.
        return !loadResourceFinish_;
    });
    bind("btn_quest", [] { return initNavigationController(TaskViewRoute{}); });
    bind("btn_items", [] { return initNavigationController(ShopBagRoute{}); });
    bind("btn_mail", [] { return initNavigationController(MailRoute{}); });
    bind("btn_alliance", [] {
        // With either alliance screen open the jump is not made, and the marker stays where it is.
        const bool open = isScreenOpen<AllianceViewRoute>() || isScreenOpen<AllianceCreateRoute>();
        return !open && generalUtil::jumpToAlliance();
    });
    onClick(button("btn_more"), [] { initNavigationController(MoreHelpRoute{}); });
}

void MainBottomLayer::offerSwitchToGuide() {
    // Each step gets a target of its own on the same button, and its action is the same call as a
    // tap. The button is handed over weakly, so the guide does not keep it alive.
    for (const int step : switchSteps)
        openScreen(GuideTargetRoute{guideID::op_Gather, step, weak(button("btn_home")),
                                    [this] { btnHomeCallback(); }});
}

void MainBottomLayer::markSelected(const Node& chosen) {
    widget("img_selected").setX(chosen.position().x);
}

void MainBottomLayer::btnHomeCallback(std::optional<WorldPoint> tilePos) {
    // Presses during a change are dropped, not queued.
    if (!loadResourceFinish_) return;
    if (viewType_ == MainCityViewType::kViewMap)
        switchToCity();
    else if (hasWorldMap())
        switchToWorld(tilePos);
}

void MainBottomLayer::tiaozhuangEnable(std::optional<WorldPoint> point) {
    if (viewType_ == MainCityViewType::kViewMap) {
        // The map is still on its way, so the new point replaces the stored one and is read when
        // the textures arrive: of several jumps, the last one wins. With the map already up,
        // MainLayer moves there directly.
        if (!loadResourceFinish_)
            gotoTilePos_ = point;
        else
            mainLayer_.gotoWorldMapPos(point);
    } else if (hasWorldMap()) {
        popToMain();
        loadWorld(point);
    }
}

// Enters the map without clouds or a texture request, and does nothing during a change. The view
// type follows only if the map could be entered, so a failure leaves the button as it was.
void MainBottomLayer::showWorldAtOnce() {
    if (!loadResourceFinish_ || !hasWorldMap()) return;
    popToMain();
    if (mainLayer_.enterWorldMap()) setViewType(MainCityViewType::kViewMap);
}

void MainBottomLayer::switchToCity() {
    loadResourceFinish_ = false;
    CloudLayer::show();
    playBackgroudMusic();
    sharedMgr<PlayerMgr>().setMainCityViewType(MainCityViewType::kViewCity);
    setViewType(MainCityViewType::kViewCity);
    keep(sharedMgr<ResLoadMgr>().setTexture({TextureGroup::main},
                                            {.finished = [this] { loadMainResourceFinish(); }}));
}

void MainBottomLayer::switchToWorld(std::optional<WorldPoint> tilePos) {
    auto& guide = sharedMgr<GuideMgr>();
    // Until the gathering guide is finished, a new resource is requested before the map loads.
    if (!guide.GuideIsFinish(guideID::op_Gather)) guide.ReqCreateNewResource();
    playWorldBackgroudMusic();
    sharedMgr<PlayerMgr>().setMainCityViewType(MainCityViewType::kViewMap);
    loadWorld(tilePos);
}

void MainBottomLayer::loadWorld(std::optional<WorldPoint> tilePos) {
    // Cleared before the textures are requested, as the finished callback is what sets it again;
    // clearing it afterwards could undo that.
    loadResourceFinish_ = false;
    gotoTilePos_ = tilePos;
    CloudLayer::show();
    setViewType(MainCityViewType::kViewMap);
    keep(sharedMgr<ResLoadMgr>().setTexture({TextureGroup::map},
                                            {.finished = [this] { loadMapResourceFinish(); }}));
}

void MainBottomLayer::loadMainResourceFinish() {
    popToMain();
    mainLayer_.enterMainCity();
    mainLayer_.showToolbar();
    // The time spent on the map does not count as idling in the city.
    reminder_.startTodoScheduler();
    loadResourceFinish_ = true;
    auto& guide = sharedMgr<GuideMgr>();
    // Both guide and step must match, so an ordinary return to the city ends no guide. The flag is
    // already set, so whoever hears the event finds the switch working again.
    if (guide.runningStep() == returnToCityStep) guide.dispatch(GuideFinishEvent{guideID::op_Gather});
    CloudLayer::hide();
}

void MainBottomLayer::loadMapResourceFinish() {
    popToMain();
    // If the map cannot be entered, the way back loads the city's textures. The flag stays false
    // and the clouds stay up until that is done. The exchange leaves no point behind.
    if (!mainLayer_.enterWorldMap(std::exchange(gotoTilePos_, std::nullopt))) return switchToCity();
    loadResourceFinish_ = true;
    after(mapCurtainDelay, [this] {
        // A switch begun meanwhile needs the curtain, and will open it.
        if (loadResourceFinish_) CloudLayer::hide();
    });
}

void MainBottomLayer::setViewType(MainCityViewType type) {
    viewType_ = type;
    const bool inCity = type == MainCityViewType::kViewCity;
    // The button shows where a press leads, not where the player is: in the city it offers the
    // world.
    image("img_home").setImage(inCity ? "icon_world.png" : "icon_home.png");
    label("lab_home").setText(i18n(inCity ? "main_world" : "main_city"));
}

}  // namespace lantern
