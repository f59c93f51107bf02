/*
 * Puts the main scene together and swaps the city and the world map inside it. setUp() adds what
 * the first frame needs, and delayLoad() adds the rest a moment later. The bottom bar's switch
 * calls enterWorldMap() and enterMainCity(), which exchange the header and the widgets that belong
 * to one view. The city layer is kept and only hidden, while the world map is built on entry and
 * removed on leaving, so a null layerWorldMap_ means that the city is shown. Widgets from the
 * screen registry may be null, and the helpers here accept that.
 */
#include "app/views/main/MainLayer.h"

#include <utility>

#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/Stage.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/logic/startUpRequests.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskEvents.h"
#include "app/models/task/TaskMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/view/deviceModel.h"
#include "app/util/view/input.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/main/BottomPopControl.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainEvents.h"
#include "app/views/main/MainHeaderLayer.h"
#include "app/views/main/ResourceBarLayer.h"
#include "app/views/main/StartUpPopUps.h"
#include "app/views/world/WorldPositionView.h"
#include "app/views/world/WorldView.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"

namespace lantern {
namespace {

// Drawing orders from back to front. The city, the world map and the back button share the lowest
// one; the bottom bar comes after the screens and so stays visible above them.
enum Order { map, overMap, header, overHeader, screens, bottomBar, speechBubble };

constexpr double loadDelay = 0.3;
constexpr double memoryStepInterval = 10;
constexpr double purgeInterval = 110;
constexpr std::size_t megabyte = 1 << 20;
// In bytes: 96 * 1,048,576 = 100,663,296. reclaimMemory() holds the pictures to it every 10
// seconds.
constexpr std::size_t pictureBudget = 96 * megabyte;
constexpr double slideSeconds = 1;

constexpr double baseLine = macros::scrollView_common_posy;
constexpr Vec2 onlineButtonPlace{5, 249};
constexpr Vec2 challengeButtonPlace{105, 249};
constexpr Vec2 helpButtonPlace{580, 320};
constexpr Vec2 helpButtonPlaceOnIPad{55, 400};

// Accepts null, so callers needn't ask whether a registry widget exists or whether delayLoad() has
// run yet.
void setShown(Node* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// An entry with ID 0 counts as no challenge.
bool hasLimitChallenge() {
    const auto& challenge = sharedMgr<TaskMgr>().getLimtChallengeTable();
    return challenge && challenge->id() != 0;
}

void reclaimMemory() {
    PictureCache& pictures = engine().pictures();
    // Idle pictures go first, so the budget is applied only to what is left.
    pictures.purgeIdle();
    pictures.purgeBeyond(pictureBudget);
    logInfo("pictures take {} MB", pictures.decodedBytes() / megabyte);
}

}  // namespace

void MainLayer::setUp() {
    setName("MainLayer");
    stage().mainLayer = weak(*this);
    sendStartUpRequests(*this);

    // counterOf() and the challenge listener use layerBottom_ without asking, so the bar is added
    // before anything else.
    layerBottom_ = &addChild(make<MainBottomLayer>(*this), bottomBar);
    setHeader(make<MainHeaderLayer>());
    layerMainCity_ = &addChild(make<MainCityLayer>(), map);
    layerMainCity_->setY(baseLine);
    // place() puts overMap widgets into this node, so it has to exist before the first of them is
    // placed, which is the online button on the next line.
    overMap_ = &addChild(make<Node>(), overMap);
    onlineButton_ = place(makeWidget(OnlineButtonRoute{}), overMap, onlineButtonPlace);
    addLimitChallenge();
    addNavigationController();
    add<BottomPopControl>();
    after(loadDelay, [this] { delayLoad(); });
}

/// What the first frame can do without.
void MainLayer::delayLoad() {
    resourceBar_ = &addChild(make<ResourceBarLayer>(), overHeader);
    // The bar hangs directly under the header. On a screen 1136 high, its top edge is at 1136 -
    // 112 = 1024.
    resourceBar_->align(anchor::topLeft, {0, screenSize().height - MainHeaderLayer::barHeight});
    place(makeWidget(AllTimeQueueRoute{}), overMap);
    place(makeWidget(AllianceHelpButtonRoute{}), overMap, isIPad() ? helpButtonPlaceOnIPad : helpButtonPlace);
    empireCell_ = place(makeWidget(EmpireRecommendTaskRoute{}), overMap, Vec2{0, baseLine});
    // The world map may already be up by now. setCityButtonsVisible() had no strip to hide at that
    // time, so its state is caught up here.
    setShown(empireCell_, !layerWorldMap_);
    every(memoryStepInterval, reclaimMemory);
    every(purgeInterval, [] { engine().pictures().purgeUnused(); });

    openScreen(StartGuideRoute{});
    add<StartUpPopUps>();
}

void MainLayer::addNavigationController() {
    // The controller is a child of this layer and gets it only as a weak reference, as an owning
    // one would form a cycle.
    addChild(make<UINavigationController>(), screens).mainLayer = weak(*this);
}

void MainLayer::addLimitChallenge() {
    limitChallengeChatTip_ = place(makeWidget(LimitedChallengeChatTipRoute{}), speechBubble);
    limitChallengeButton_ =
        place(makeWidget(LimitedChallengeButtonRoute{}), overHeader, challengeButtonPlace);
    setLimitChallengeButtonVisible(false);

    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_list_receive&) {
        // viewType() already names the target while a switch is under way, so a list that arrives
        // behind the curtain on the way to the world map doesn't bring the button out.
        setLimitChallengeButtonVisible(hasLimitChallenge() &&
                                       layerBottom_->viewType() == MainCityViewType::kViewCity);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_reward_receive&) {
        // This can only hide. If there is still a challenge after the reward, the button and its
        // bubble stay as they are.
        if (!hasLimitChallenge()) setLimitChallengeButtonVisible(false);
    });
}

// Gold is looked up by name in whichever header is up, and the resource bar is missing until
// delayLoad() has run. Whatever neither of them counts flies to the bag.
Node* MainLayer::counterOf(int objectID) const {
    if (objectID == objectCateID::GOLD) return layerHeader_ ? layerHeader_->find("img_gold") : nullptr;
    if (ResourceBarLayer::counts(objectID)) return resourceBar_ ? resourceBar_->getResImg(objectID) : nullptr;
    return &layerBottom_->getBagImg();
}

bool MainLayer::enterWorldMap(std::optional<WorldPoint> tilePos) {
    // The new map is created and checked before anything is taken away, so a failure leaves the
    // scene as it was. A map that is already shown is replaced.
    const auto world = std::dynamic_pointer_cast<WorldView>(makeWidget(MapLayerRoute{tilePos}));
    if (!world) return false;

    removeWorldMap();
    layerWorldMap_ = &addChild(world, map);
    addBackEventView(*world, [this] { layerBottom_->btnHomeCallback(); });
    layerMainCity_->setVisible(false);
    setHeader(makeWidget(WorldHeaderRoute{}));
    // The position strip is made on the first visit and then kept; setCityButtonsVisible() hides
    // it in the city and shows it again on later visits.
    if (!layerPos_)
        layerPos_ = dynamic_cast<WorldPositionView*>(place(makeWidget(WorldPositionRoute{}), overMap));
    if (layerPos_) layerPos_->setY(baseLine);
    addBackButton();
    // This comes last because it shows the strip made above and sends the event on which others
    // read the state, so the map has to be in place.
    setCityButtonsVisible(false);
    return true;
}

void MainLayer::enterMainCity() {
    removeWorldMap();
    layerMainCity_->setVisible(true);
    setHeader(make<MainHeaderLayer>());
    setCityButtonsVisible(true);
    sharedMgr<ResLoadMgr>().DeleteMonsterCache();
}

void MainLayer::gotoWorldMapPos(Vec2 tilePos) {
    // The casts cut off the fraction: {12.9, 40.2} becomes tile 12, 40.
    gotoWorldMapPos(WorldPoint{.x = static_cast<int>(tilePos.x), .y = static_cast<int>(tilePos.y)});
}

void MainLayer::gotoWorldMapPos(std::optional<WorldPoint> tilePos) {
    // From the city, the way leads through the bottom bar's switch, which opens the map at the
    // tile. Only a map that is already shown can jump.
    if (!layerWorldMap_) return layerBottom_->btnHomeCallback(tilePos);
    popToMain();
    if (tilePos)
        layerWorldMap_->jumpTo(*tilePos);
    else
        layerWorldMap_->jumpToHome();
}

void MainLayer::gotoArmyPos(int queueID) {
    if (!layerWorldMap_) return logInfo("march {} cannot be shown from the city", queueID);
    layerWorldMap_->gotoArmyPos(queueID);
}

void MainLayer::setPosLabel(int x, int y) {
    if (layerPos_) layerPos_->showTile({sharedMgr<PlayerMgr>().GetKingdom(), x, y});
}

void MainLayer::hideToolbar() {
    setShown(resourceBar_, false);
    slideBars(MainBottomLayer::hiddenY);
}

void MainLayer::showToolbar() {
    setShown(resourceBar_, true);
    slideBars(0);
}

// Both bars travel the same distance and keep their spacing: the bottom bar rests at 0 and the
// position strip at baseLine, and hiding lowers each by 186. Old moves are stopped first, so a
// quick hide and show don't pull against each other.
void MainLayer::slideBars(double bottomY) {
    const auto slide = [](Node& bar, double y) {
        bar.stopAllActions();
        bar.runAction(moveTo(slideSeconds, {0, y}));
    };
    slide(*layerBottom_, bottomY);
    if (layerPos_) slide(*layerPos_, bottomY + baseLine);
}

void MainLayer::setHeader(const NodePtr& newHeader) {
    // The old header goes even if the new one is null; layerHeader_ is then null as well and not
    // left pointing at a removed node.
    if (layerHeader_) layerHeader_->removeSelf();
    layerHeader_ = place(newHeader, header);
    if (layerHeader_) layerHeader_->align(anchor::topLeft, {0, screenSize().height});
}

void MainLayer::addBackButton() {
    backButton_ = &addChild(make<LayoutView>("home_direction.json"), map);
    backButton_->align(anchor::center, screenSize().center());
    backButton_->setVisible(false);
    // The handler may use layerWorldMap_ unchecked, because removeWorldMap() takes the button away
    // together with the map.
    onClick(backButton_->button("btn_back_home"), [this] {
        backButton_->setVisible(false);
        layerWorldMap_->jumpToHome();
        if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem())
            setPosLabel(city->mapBlock().posinfo().x(), city->mapBlock().posinfo().y());
    });
}

void MainLayer::removeWorldMap() {
    if (!layerWorldMap_) return;
    // enterWorldMap() creates the map and the button together, so the check of the map above
    // covers both.
    std::exchange(backButton_, nullptr)->removeSelf();
    std::exchange(layerWorldMap_, nullptr)->removeSelf();
}

void MainLayer::setCityButtonsVisible(bool visible) {
    setShown(layerPos_, !visible);
    setShown(onlineButton_, visible);
    setShown(limitChallengeButton_, visible && hasLimitChallenge());
    setShown(empireCell_, visible);
    gViewEvent().dispatch(ViewEventEnum::event_main_view_change{});
}

// The widgets over the map show and hide themselves as their contents come and go, so they are hidden as
// one, by the node that holds them.
void MainLayer::hideWhatStandsOverTheCity() {
    // The resource bar and the challenge button are children of the layer itself, not of overMap_,
    // so they aren't affected.
    overMap_->setVisible(false);
    if (layerHeader_) layerHeader_->setVisible(false);
}

void MainLayer::showWhatStandsOverTheCity() {
    overMap_->setVisible(true);
    if (layerHeader_) layerHeader_->setVisible(true);
}

void MainLayer::setLimitChallengeButtonVisible(bool shown) {
    setShown(limitChallengeButton_, shown);
    setShown(limitChallengeChatTip_, shown);
}

// Gives back null for a null widget, so the result can go straight into a member. With overMap,
// the widget becomes a child of the overMap_ node and is hidden along with it.
Node* MainLayer::place(const NodePtr& widget, int order, std::optional<Vec2> position) {
    if (!widget) return nullptr;
    if (position) widget->setPosition(*position);
    if (order == overMap) return &overMap_->addChild(widget);
    return &addChild(widget, order);
}

}  // namespace lantern
