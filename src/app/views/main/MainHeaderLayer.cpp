/*
 * Builds the header from its layout and then keeps it current by rereading the managers. The
 * constructor binds the buttons, subscribes to the managers and draws the first state; after that,
 * manager events and a one-second timer call the refresh methods. These take nothing from the
 * event that set them off, so they may run in any order and as often as needed. The three
 * animation pointers double as flags for whether that animation is on screen. heroIndex_ is set by
 * refreshAvatar() and read when the avatar is tapped.
 */
#include "app/views/main/MainHeaderLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/constant/buffKinds.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/todo/TodoScreens.h"
#include "app/controllers/vip/VipScreens.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/activity/ActivityEvents.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroEvents.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/effects.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/views/general/NumJump.h"
#include "app/views/main/BottomPopCompleteLayer.h"
#include "app/views/main/rechargeOffer.h"
#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/PictureCache.h"

namespace lantern {
namespace {

constexpr double numberScale = 0.92;
constexpr Color goldColor{255, 230, 150};
constexpr int reminderFrames = 30;
constexpr int vipGlowFrames = 15;
constexpr int coinFrames = 24;
constexpr double coinSecondsPerFrame = 1.0 / 30;
constexpr double coinScale = 0.6;
// Seconds without coins between two rounds. 24 frames at 1/30 s play for 0.8 s, so with this rest
// a round starts every 2.8 s.
constexpr double coinRest = 2;

/// The figure on the offer button, by the recharge event.
const std::map<int, std::string_view> EventTable{
    {201, "201event.json"}, {202, "202event.json"}, {203, "203event.json"}, {204, "204event.json"},
    {205, "206event.json"}, {206, "205event.json"}, {207, "207event.json"}, {208, "208event.json"},
};

// The frames must not be empty, as the first one gives the sprite its picture before the list is
// moved into the animation. The sprite belongs to the host; callers keep the address only to
// remove it later.
Sprite& addLoop(Node& host, std::vector<SpriteFrame> frames) {
    Sprite& loop = addCentered(host, make<Sprite>(frames.front()));
    loop.runAction(forever(animate({std::move(frames)})));
    return loop;
}

// The pictures are numbered from 1 without leading zeros: vip1.png to vip15.png.
std::vector<SpriteFrame> vipGlow() {
    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= vipGlowFrames; ++number)
        frames.push_back(engine().pictures().picture(fmt::format("vip{}.png", number)));
    return frames;
}

void addCoinSparkle(Node& host) {
    const auto frames = numberedFrames("jinbi", coinFrames);
    Sprite& coins = addCentered(host, make<Sprite>(frames.front()));
    coins.setScale(coinScale);
    // Each round ends with hide(), so the next one has to begin with show(), or the coins would be
    // seen only once.
    coins.runAction(
        forever(sequence(show(), animate({frames, coinSecondsPerFrame}), hide(), delay(coinRest))));
}

/// The seconds left of the running buff that the buff shop lists first.
std::optional<Amount> firstBuffTime() {
    // The order of buffKinds decides, not the time left: with 600 s on the first kind and 20 s on
    // the second, the result is 600.
    for (const BuffKind& kind : buffKinds)
        if (const Buff* buff = sharedMgr<BuffMgr>().GetBuff(kind.propertyID))
            return buff->timeInfo->remaining();
    return std::nullopt;
}

void showCountdown(Label& clock, Amount seconds, bool shown) {
    clock.setVisible(shown);
    clock.setText(getTimeStringBySeconds(static_cast<double>(seconds)));
}

}  // namespace

// The two counters are references, so they have to be bound in the initializer list. That works
// because the base class comes first and has loaded the layout by the time widget() looks for the
// panels. They start with the current amounts, which is why refreshNumbers() isn't called below.
MainHeaderLayer::MainHeaderLayer()
    : LayoutView("main_header.json"),
      power_(NumJump::addTo(widget("panel_power"), sideAsTheGameReads(anchor::left), numberScale,
                            ownedAmount(objectCateID::POWER))),
      gold_(
          NumJump::addTo(widget("panel_gold"), sideAsTheGameReads(anchor::right), numberScale, ownedGold())) {
    power_.setName("lab_power_value");
    gold_.setName("lab_gold");
    gold_.setColor(goldColor);
    label("lab_name").setWraps(false);
    label("lab_name").setText(sharedMgr<PlayerMgr>().GetName());
    // The to-do button comes from the screen registry and may be absent; its panel then stays
    // empty.
    if (NodePtr toDo = makeWidget(ToDoButtonRoute{})) addCentered(widget("panel_todo"), std::move(toDo));

    bindButtons();
    listenToManagers();
    refreshAvatar();
    refreshVip();
    refreshCountdowns();
    addOfferAnimation();
    pointAtHero();
    // Each tick reads the remaining time anew instead of subtracting a second, so a late tick
    // leaves no lasting error.
    every(1, [this] { refreshCountdowns(); });
}

/// The hero screen leads through the hero's first lessons, so once the first tutorial is over the hand points
/// at the hero until the first of them is learned.
void MainHeaderLayer::pointAtHero() {
    // The listener below keeps a copy of this lambda, so it holds the button weakly and doesn't
    // capture the layer.
    const auto point = [hero = weak(button("btn_avatar"))] {
        const auto& guide = sharedMgr<GuideMgr>();
        // The hand stays hidden until the op_Gather guide is finished, and also while any guide is
        // running. The answer is fixed at the moment of the call, so the route has to be opened
        // again when a guide ends.
        const bool hidden = !guide.GuideIsFinish(guideID::op_Gather) || guide.InGuide();
        openScreen(GuidePointerRoute{.guide = guideID::op_EquipCard, .widget = hero, .needHide = hidden});
    };
    point();
    listen(gViewEvent(), [point](const ViewEventEnum::event_finish_guide_reset_task&) { point(); });
}

void MainHeaderLayer::bindButtons() {
    // The index is read at the time of the tap, so it follows the latest refreshAvatar().
    onClick(button("btn_avatar"), [this] { initNavigationController(HeroViewRoute{heroIndex_}); });
    onClick(button("btn_vip"), [] { initNavigationController(VIPRoute{}); });
    onClick(button("btn_buff"), [] { initNavigationController(BuffShopRoute{}); });
    onClick(button("btn_activity"), [] { initNavigationController(ActivityViewRoute{}); });
    onClick(button("btn_gold"), [this] { openOffer(); });
    onClick(button("btn_recharge"), [] {
        sharedMgr<RechargeMgr>().ReqRechargeList();
        initNavigationController(FirstPayRoute{});
    });
    addWidgetTouchEventListener(image("img_power"), [] {
        initNavigationController(PlayerInfoRoute{sharedMgr<PlayerMgr>().GetPlayerid()});
    });
}

void MainHeaderLayer::listenToManagers() {
    // Power and gold share one handler, which rewrites both counters whichever of them changed.
    for (const int objectID : {objectCateID::POWER, objectCateID::GOLD})
        keep(followAmount(objectID, [this] { refreshNumbers(); }));
    keep(followAmount(objectCateID::VIP_LV, [this] { refreshVip(); }));
    listen(sharedMgr<PlayerMgr>(),
           [this](const PlayerEvent& event) { label("lab_name").setText(event.newName); });

    keep(sharedMgr<HeroMgr>().addCateIDEventListener(objectCateID::HERO,
                                                     [this](const HeroEvent&) { refreshAvatar(); }));
    // The VIP button is refreshed too, because its glow hangs on whether VIP is active and not on
    // the level, which has its own listener above.
    listen(sharedMgr<BuffMgr>(), [this](const BuffEvent&) {
        refreshVip();
        refreshCountdowns();
    });
    // The offers may arrive after the header was built. addOfferAnimation() found an empty list
    // then and gets its next chance here.
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) {
        refreshCountdowns();
        addOfferAnimation();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_solo_event_data&) { refreshCountdowns(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_huodejinbi_tiaodong&) {
        addSparkle(image("img_gold"));
        // The scale and duration are those of BottomPopCompleteLayer, so a change there changes
        // this pulse as well.
        pulse(image("img_gold"), BottomPopCompleteLayer::landingScale, BottomPopCompleteLayer::scale_time);
    });
}

// Asks for the list again, but chooses by what the manager holds right after the request. The
// check for an empty list has to come before front(); without an offer the first payment screen
// opens.
void MainHeaderLayer::openOffer() {
    auto& recharge = sharedMgr<RechargeMgr>();
    recharge.ReqRechargeList();
    if (recharge.GetRechargeList().empty())
        initNavigationController(FirstPayRoute{});
    else
        openRechargeOffer(recharge.GetRechargeList().front().data.id());
}

void MainHeaderLayer::refreshNumbers() {
    power_.refresh(ownedAmount(objectCateID::POWER));
    gold_.refresh(ownedGold());
}

/// Shows the first hero who has skill points to spend, or else the first who holds a post.
void MainHeaderLayer::refreshAvatar() {
    // Without a current city, or with no hero from GetFirstHeroID(), the avatar is hidden, even if
    // some hero has skill points to spend.
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    std::optional<IdPair> shown = city ? city->GetFirstHeroID() : std::nullopt;
    UIButton& avatar = button("btn_avatar");
    avatar.setVisible(shown.has_value());
    // The old reminder and index are cleared before the early return, so a hidden avatar keeps
    // neither. The exchange empties the pointer as the node goes, so it never points at a removed
    // node.
    if (skillReminder_) std::exchange(skillReminder_, nullptr)->removeSelf();
    heroIndex_ = 1;
    if (!shown) return;

    const auto heroes = sharedMgr<HeroMgr>().GetSelfHeroItemList();
    const auto learner = std::ranges::find_if(heroes, [](auto* hero) { return hero->skillPoint() > 0; });
    if (learner != heroes.end()) {
        shown = (*learner)->id();
        // The index counts from 1. If the heroes have 0, 0 and 3 skill points, the learner is at
        // offset 2 and the index becomes 3.
        heroIndex_ += static_cast<int>(learner - heroes.begin());
        skillReminder_ =
            &addLoop(widget("img_avatar_frame"), numberedFrames("touxiangtixing", reminderFrames));
    }
    avatar.setButtonImage(UIButton::State::Normal, objectIcon(shown->ObjectID, {.prefix = "avatar_"}));
}

void MainHeaderLayer::refreshVip() {
    UIButton& vip = button("btn_vip");
    vip.setButtonLabelString(fmt::format("VIP {}", ownedAmount(objectCateID::VIP_LV)));

    const bool active = VipLogic::IsVipActive();
    // The pointer makes sure that only a change of state acts: a second refresh while VIP is
    // active neither stacks another glow nor restarts the running one.
    if (active && !vipGlow_) vipGlow_ = &addLoop(vip, vipGlow());
    if (!active && vipGlow_) std::exchange(vipGlow_, nullptr)->removeSelf();
}

void MainHeaderLayer::refreshCountdowns() {
    // A buff that exists shows its clock even at 0 seconds, since has_value() decides. The offer
    // and solo clocks below vanish at 0.
    const std::optional<Amount> buffTime = firstBuffTime();
    showCountdown(label("lab_time"), buffTime.value_or(0), buffTime.has_value());
    widget("panel_lizi_1").setVisible(buffTime.has_value());

    const Amount offerTime = sharedMgr<RechargeMgr>().GetActivityTime();
    showCountdown(label("lab_activitytime"), offerTime, offerTime > 0);

    const Amount soloTime = sharedMgr<ActivityMgr>().GetShortTime();
    showCountdown(label("lab_solo_time"), soloTime, soloTime > 0);
    widget("panel_lizi_2").setVisible(soloTime > 0);
}

/// Once, as soon as there is an offer. Until then the button shows a still chest.
void MainHeaderLayer::addOfferAnimation() {
    const auto& offers = sharedMgr<RechargeMgr>().GetRechargeList();
    // offerAnimation_ is never reset, so the figure chosen first stays for the life of this
    // header. MainLayer builds a new header when the city comes back, and the choice is made again
    // then.
    if (offerAnimation_ || offers.empty()) return;

    const auto& offer = offers.front().data;
    // A fixed offer skips the lookup and counts as standing, and so does an event ID that the
    // table lacks, such as 209. Event 205 gives "206event.json". The entry may be read only when
    // standing is false.
    const auto event = offer.fixed() ? EventTable.end() : EventTable.find(offer.timeinfo().activityid());
    const bool standing = event == EventTable.end();
    UIButton& medallion = button("btn_gold");
    auto& figure =
        addCentered(medallion, make<Armature>(standing ? "recharge_animation.json" : event->second));
    // The name must match the file chosen above: the standing figure plays "recharge", the event
    // figures "Animation1".
    figure.play(standing ? "recharge" : "Animation1");
    if (standing) addCoinSparkle(medallion);
    image("btn_gold/img_symbol").setVisible(false);
    offerAnimation_ = &figure;
}

}  // namespace lantern
