/*
 * Builds the city scene and keeps it in step with the city's data. Buildings come from the current
 * city's record into plots found by tag; later changes arrive either for one building, through
 * updateBuildingData, or for the whole city, through redrawCity. Other screens send their wishes
 * as view events. Taps on plots and on the prayer site share one timer, pendingTap_, so a newer
 * tap replaces the one still waiting.
 */
#include "app/views/city/MainCityLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/NewBuildingListViewController.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/effects.h"
#include "app/util/view/holdings.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/city/CityCamera.h"
#include "app/views/city/CityPlot.h"
#include "app/views/city/CityViewEvents.h"
#include "app/views/city/CityWallLayer.h"
#include "app/views/city/buildingSigns.h"
#include "app/views/city/cityGuides.h"
#include "app/views/city/placeholders.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/NineSlice.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;

constexpr Vec2 wallPosition{0, 256};
// The layout's button after the last building plot marks this place.
constexpr int prayerPlace = CityPlots::blockNum + 1;
constexpr std::string_view prayerPicture = "21006.png";

constexpr int firstFountain = 3;
constexpr int fountainFrames = 30;
constexpr double fountainFrameSeconds = 0.03;

/// Lets a tap's flash be seen before a screen hides it.
constexpr double tapDelay = 0.3;
constexpr double lateLoadDelay = 0.3;
constexpr double fireFadeSeconds = 1.5;

/// These stand outside the first view, and need not hold it up.
bool loadsLate(int buildID) {
    return buildID == Build_Cate::Build_GoblinShop || buildID == Build_Cate::Build_Watchtower;
}

const CityItem* currentCity() {
    return sharedMgr<CityMgr>().GetCurrentCityItem();
}

std::string plotButtonName(int index) {
    return fmt::format("btn_ground_{}", index);
}

}  // namespace

void MainCityLayer::setUp() {
    // The widgets come first, since placing buildings needs the plots. The streets stay empty
    // until delayLoadBuildings first calls setCityState.
    setName("MainCityLayer");
    initWidget();
    // This predicate and the plain loadsLate in delayLoadBuildings split the list between them, so
    // no building is left out.
    placeBuildings(std::not_fn(loadsLate));
    addGuide(*this);
    listenToCity();
    listenToRequests();
    after(lateLoadDelay, [this] { delayLoadBuildings(); });
}

void MainCityLayer::onExit() {
    gViewEvent().dispatch(event_kill_scheduler{});
}

void MainCityLayer::initWidget() {
    const double bars = macros::controller_toplayer_height + macros::scrollView_common_posy;
    setSize({screenSize().width, screenSize().height - bars});

    const NodePtr ground = make();
    ground_ = ground.get();
    layout_ = &ground->add<LayoutView>("changjing.json");
    // The size is set before the camera is made, because the camera's constructor already zooms
    // and keeps its view within the ground.
    ground->setSize(layout_->size());
    camera_ = &add<CityCamera>(size(), ground);

    addPlots();
    addFountains();
    // The walkers keep pointers into the layout, so it must be there before them and stay as long
    // as they do.
    walkers_.emplace(*layout_);
}

void MainCityLayer::addPlots() {
    for (int index = 1; index <= CityPlots::blockNum; ++index) {
        // The index chooses the button and names the empty plot, but buildings and requests find a
        // plot by the tag it takes over from that button.
        auto& plot = ground_->add<CityPlot>(index, layout_->widget(plotButtonName(index)));
        plots_.push_back(&plot);
        // The wall's pieces take its taps.
        if (plot.tag() != CityPlots::cityWallTag)
            addWidgetTouchEventListener(plot, [this, &plot] { btnGroundCheck(plot); });
    }
    // The hidden button still gives initPraylayer its position and depth.
    layout_->widget(plotButtonName(prayerPlace)).setVisible(false);
}

void MainCityLayer::addFountains() {
    const Action splash = forever(animate({numberedFrames("penquan", fountainFrames), fountainFrameSeconds}));
    for (const Placeholder& place : takePlaceholders(*layout_, "img_lion_", firstFountain)) {
        auto& water = layout_->widget("waterfall_lion").add<Sprite>();
        water.setPosition(place.position);
        water.setScale(place.scale.x, place.scale.y);
        water.runAction(splash);
    }
}

void MainCityLayer::listenToCity() {
    auto& cities = sharedMgr<CityMgr>();
    const IdPair city = cities.GetCurrentCityID();
    listen(cities, [this](const BuildingEvent& event) { updateBuildingData(event); });
    // This listener is tied to the city that is current during setUp.
    keep(cities.addObjectIDEventListener(city.ObjectID, city.PrivateID,
                                         [this](const CityDataEvent&) { redrawCity(); }));
    listen(sharedMgr<PrayMgr>(), [this](const PrayListEvent& event) {
        if (event.id != PrayListEvent::Cause::newShareGift) initPraylayer();
    });
}

void MainCityLayer::listenToRequests() {
    listen(gViewEvent(), [this](const event_build_preview& event) {
        // A request with a tag that no plot bears is ignored.
        if (CityPlot* plot = plotOfTag(event.pos)) plot->preview(event.buildID);
    });
    listen(gViewEvent(), [this](const event_cancel_preview& event) {
        if (CityPlot* plot = plotOfTag(event.pos)) plot->cancelPreview();
    });
    listen(gViewEvent(), [this](const event_city_move_to_empty_block& event) {
        mapMoveToEmptyBlock(event.isInside, event.buildID);
    });
    listen(gViewEvent(),
           [this](const event_city_move_to_buildpos& event) { mapMoveToBuildBlock(event.buildingID); });
}

void MainCityLayer::placeBuildings(const std::function<bool(int buildID)>& isDue) {
    if (!currentCity()) return;
    for (const auto& [id, building] : currentCity()->BuildingList())
        if (isDue(id.ObjectID)) addNewBuilding(building, false);
}

void MainCityLayer::delayLoadBuildings() {
    placeBuildings(loadsLate);
    addBuildingGuide(*this);
    setCityState();
}

void MainCityLayer::addNewBuilding(const BuildingItem& building, bool isNew) {
    CityPlot* plot = plotOfTag(building.plotTag());
    // A plot already built on is left alone, so placeBuildings can go through the whole list again
    // without doubling anything.
    if (!plot || plot->building()) return;
    if (plot->tag() != CityPlots::cityWallTag) return plot->place(make<BuildingsLayer>(building.id(), isNew));

    auto wall = make<CityWallLayer>(building.id(), [this, plot] { tapBuilding(*plot); });
    // wallPosition is a place on the ground, but the wall hangs under its plot, so the plot's own
    // position is taken off. For a plot at (100, 50) the wall gets (-100, 206).
    wall->setPosition(wallPosition - plot->position());
    plot->place(std::move(wall));
}

void MainCityLayer::updateBuildingData(const BuildingEvent& event) {
    const IdPair id{event.ObjectID, event.PrivateID};
    CityPlot* plot = plotOf(id);
    // A removal clears the plot if the building is shown. Any other event refreshes a shown
    // building, or places one that is not shown yet, as new just for ADD. A late building can thus
    // come in before its delay is over; placeBuildings then finds its plot taken and skips it.
    if (event.type == OperateType::REMOVE) {
        if (plot) plot->clear();
    } else if (plot) {
        plot->building()->changeState();
    } else if (const BuildingItem* building = ownedBuilding(id)) {
        addNewBuilding(*building, event.type == OperateType::ADD);
    }
    // A barracks, academy or smithy that has just come to stand takes its pointer too.
    if (event.type != OperateType::REMOVE) addBuildingGuide(*this);
}

/// A whole new record of the city comes without an event for each building.
void MainCityLayer::redrawCity() {
    // Plots whose building is gone or now belongs elsewhere are cleared before anything is placed,
    // because a taken plot refuses a newcomer. If two buildings have changed places between tags 5
    // and 8, both plots are emptied here and filled again below.
    for (CityPlot* plot : plots_) {
        if (!plot->building()) continue;
        const BuildingItem* record = plot->building()->record();
        if (record && record->plotTag() == plot->tag())
            plot->building()->changeState();
        else
            plot->clear();
    }
    placeBuildings([](int) { return true; });
    setCityState();
}

// Each call fills the streets anew, even if the state is the same, so a redraw during a fire also
// starts the fights again from the beginning.
void MainCityLayer::setCityState() {
    const bool burning = currentCity() && currentCity()->GetCityBlockState() == BlockState::Fired;
    for (CityPlot* plot : plots_)
        plot->setBurning(burning);
    showFireOverlay(burning);
    if (burning)
        walkers_->addCityPeopleBattle();
    else
        walkers_->addCityPeople();
}

void MainCityLayer::showFireOverlay(bool shown) {
    // The member is set to null as the overlay goes, so the next fire makes a new one; while one
    // is up, a further call to show it changes nothing.
    if (!shown && fireOverlay_) std::exchange(fireOverlay_, nullptr)->removeSelf();
    if (!shown || fireOverlay_) return;

    fireOverlay_ = &add<NineSlice>("sceneRed.png");
    fireOverlay_->setName("sceneRed");
    fireOverlay_->setSize(size());
    fireOverlay_->setPosition(size().center());
    // The loop begins with the fade in, so the overlay starts out invisible. One pulse takes 1.5
    // seconds each way, 3 in all.
    fireOverlay_->setOpacity(0);
    fireOverlay_->runAction(forever(sequence(fadeIn(fireFadeSeconds), fadeOut(fireFadeSeconds))));
}

void MainCityLayer::initPraylayer() {
    // Prayer events can come many times, but the site is made once.
    if (prayerSite_) return;
    const Node& place = layout_->widget(plotButtonName(prayerPlace));
    prayerSite_ = &ground_->addChild(make<Sprite>(prayerPicture), place.zOrder());
    prayerSite_->setName("prayer_site");
    prayerSite_->setPosition(place.position());
    prayerSite_->setSwallowsTouches(false);
    addWidgetTouchEventListener(*prayerSite_, [this] {
        addHighLightSprite(*prayerSite_, prayerPicture);
        afterFlash([] { initNavigationController(PrayRoute{}); });
    });
}

void MainCityLayer::btnGroundCheck(CityPlot& plot) {
    // tapBuilding flashes the plot itself, so the flash below is for plots without a building.
    if (plot.building()) return tapBuilding(plot);
    plot.flash();
    afterFlash([this, &plot] { delayBlockCheck(plot); });
}

void MainCityLayer::tapBuilding(CityPlot& plot) {
    const BuildingItem* building = plot.building()->record();
    // A building without a record, or still at level 0, does not answer a tap at all.
    if (!building || building->lv() == 0) return;

    // The ID is copied because the record may be gone by the time the delayed call runs.
    const IdPair id = building->id();
    plot.flash();
    // The tap may end in collecting, which does not go through afterFlash, so a screen still
    // waiting from an earlier tap is called off here.
    pendingTap_.cancel();
    if (checkGoldCount(id)) return sharedMgr<CityMgr>().sendGetBuildingResource(id);
    afterFlash([this, id] { openBuildingLayer(id); });
}

void MainCityLayer::afterFlash(std::function<void()> open) {
    pendingTap_.cancel();
    pendingTap_ = after(tapDelay, std::move(open));
}

void MainCityLayer::delayBlockCheck(const CityPlot& plot) {
    // A building may have been placed during the delay, and the list of new buildings is of no use
    // then.
    if (plot.building()) return;
    WaitingView::starWaitingNoIndicator(tapDelay);
    // Going back to the main screen makes the camera give up its last focus, so it must come
    // before the new one, or the new focus would be undone at once.
    popToMain();
    camera_->focusOnPoint(plot.position());
    pushScreen<NewBuildingListViewController>(plot.tag(), task_buildID_);
}

void MainCityLayer::openBuildingLayer(IdPair building) {
    // The building may have been removed while the flash was showing.
    if (!plotOf(building)) return;
    playSoundDeffect(building.ObjectID);
    popToMain();
    openBuildingScreen(building);
}

void MainCityLayer::mapMoveToEmptyBlock(bool isInside, int buildID) {
    task_buildID_ = buildID;
    // The plots are searched in the order of their index, and one with just a preview counts as
    // free.
    const auto free = std::ranges::find_if(plots_, [isInside](const CityPlot* plot) {
        return !plot->building() && plot->isInner() == isInside;
    });
    if (free == plots_.end()) {
        openWindow<SimpleTipWindow>({.content = i18n("tip_no_empty_block")});
        return;
    }
    popToMain();
    btnGroundCheck(**free);
    // The glide starts while the flash delay still runs. When focusOnPoint follows, it remembers
    // where this glide was to end, so closing the list brings the camera back to this plot rather
    // than to the old view.
    camera_->mapMoveTo((*free)->position());
}

void MainCityLayer::mapMoveToBuildBlock(IdPair building) {
    const CityPlot* plot = plotOf(building);
    if (!plot) return;
    // A screen still waiting from an earlier tap would otherwise open after this one.
    pendingTap_.cancel();
    // Closing the list of new buildings moves the camera too, so that comes first.
    openBuildingLayer(building);
    camera_->mapMoveTo(plot->position());
}

CityPlot* MainCityLayer::plotOfTag(int tag) const {
    const auto found = std::ranges::find(plots_, tag, &CityPlot::tag);
    return found == plots_.end() ? nullptr : *found;
}

CityPlot* MainCityLayer::plotOf(IdPair building) const {
    // An empty or previewed plot holds no building, so it never matches; the result is null if no
    // plot does.
    const auto found =
        std::ranges::find_if(plots_, [&](const CityPlot* plot) { return plot->holds(building); });
    return found == plots_.end() ? nullptr : *found;
}

}  // namespace lantern
