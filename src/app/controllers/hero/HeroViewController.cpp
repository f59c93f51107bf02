/*
 * Pages through the player's heroes and draws the one shown from the managers' current records.
 * The constructor fixes the list of ids, shown() turns the position into a record, and showHero
 * fills the screen from it. Events from the hero, equipment and player managers lead back to
 * showHero or, for the captor's panel alone, to showCaptor. Taps read the shown hero at that
 * moment and open another screen or window for it.
 */
#include "app/controllers/hero/HeroViewController.h"

#include <array>
#include <cmath>

#include "app/config/hero/HeroLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/util/view/worldJump.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/main/MainEvents.h"
#include "base/Numbers.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

// The text key and the colour of a hero's state; the captor's line borrows the colour too.
struct StateLook {
    const char* title;
    Color color;
};

/// By `HeroState`, praying last.
const std::array<StateLook, 5> States{{
    {"hero_state_idle", palette::green},
    {"hero_state_inmarch", palette::blue},
    {"hero_state_becaptured", palette::title},
    {"hero_state_dead", palette::red},
    {"pray_hero_state", palette::blue},
}};

// Slot n, counted from 1, is entry n - 1, and its button has the same name with "_tap" added: slot
// 5 is img_necklace_1 and is tapped through img_necklace_1_tap.
constexpr std::array<const char*, 6> Places{"img_head",   "img_cloth",      "img_trousers",
                                            "img_weapon", "img_necklace_1", "img_necklace_2"};

/// Each guide of this screen points at one of its controls in its second step.
constexpr int guideStep = 2;
// Must stay in step with Places, since the guide points at img_necklace_1_tap and opens this slot.
constexpr int firstNecklaceSlot = 5;

// The two states that bring up the captor's panel and bar the hero from gaining experience.
bool isHeld(HeroState state) {
    return state == HeroState::BeCaptured || state == HeroState::Dead;
}

}  // namespace

// Keeps ids and not the records, so that each draw looks the hero up afresh. The list is not
// rebuilt later, so positions keep their meaning while the screen is open.
HeroViewController::HeroViewController(int heroIndex, std::optional<IdPair> only)
    : HeroCarousel(only.has_value()) {
    for (const HeroItem* hero : sharedMgr<HeroMgr>().GetSelfHeroItemList(only))
        heroes_.push_back(hero->id());
    // A place past the end becomes the last one: 7 with five heroes asks for 5.
    setPosition(std::min(heroIndex, heroCount()));
}

int HeroViewController::heroCount() const {
    return static_cast<int>(heroes_.size());
}

// Null when the list is empty or the manager finds no such hero, so callers test it before use.
// Positions count from 1: position 3 reads entry 2.
const HeroItem* HeroViewController::shown() const {
    if (heroes_.empty()) return nullptr;
    return sharedMgr<HeroMgr>().GetHeroItemByID(heroes_.at(static_cast<std::size_t>(position() - 1)));
}

void HeroViewController::viewDidLoad() {
    button("btn_property").setButtonLabelString(i18n("hero_property"));
    onClick(button("btn_boost"), [this] { addExperience(); });
    onClick(button("btn_skillpoint"), [this] { openSkills(); });
    onClick(button("btn_property"), [this] {
        if (const HeroItem* hero = shown()) openScreen(HeroInfoRoute{hero->id()});
    });
    onClick(button("btn_help"), [] {
        openWindow<WindowWithALabel>(i18n("hero_detail_title"), i18n("hero_detail_desc"), WindowType::Large);
    });
    for (const char* name : {"btn_pos", "btn_lab"}) {
        onClick(button(name), [this] {
            if (const HeroItem* hero = shown()) openScreen(PostPickerRoute{hero->id()});
        });
    }
    // The slot is captured by value, so each button keeps its own number after the loop moves on.
    for (int slot = 1; slot <= static_cast<int>(Places.size()); ++slot)
        onClick(button(std::string(Places.at(static_cast<std::size_t>(slot - 1))) + "_tap"),
                [this, slot] { tapPlace(slot); });
    onClick(button("btn_coordinate"), [this] { jumpToCaptor(); });

    // Events about heroes that are not on the stage are passed over; they are read afresh when
    // their turn comes. The figure stays as it is, since nobody has turned the page.
    listen(sharedMgr<HeroMgr>(), [this](const HeroEvent& event) {
        if (const HeroItem* hero = shown(); hero && IdPair{event.ObjectID, event.PrivateID} == hero->id())
            showHero(false);
    });
    // Not narrowed to the shown hero: any equipment event redraws the values.
    listen(sharedMgr<EquipCardMgr>(), [this](const EquipEvent&) { showHero(false); });
    // The captor's records come by a reply, by pushes or were cached: each arrival may complete them.
    listen(gViewEvent(), [this](const ViewEventEnum::event_search_playerinfo_success&) { refreshCaptor(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_other_city_data_receive&) { refreshCaptor(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent&) { refreshCaptor(); });
    takeSwipes();
    start();
    addGuide();
}

// Each target gets the action that its control runs when tapped, so a guided step and a plain tap
// end in the same place.
void HeroViewController::addGuide() {
    openScreen(GuideTargetRoute{guideID::op_EquipCard, guideStep, weak(button("img_necklace_1_tap")),
                                [this] { tapPlace(firstNecklaceSlot); }});
    openScreen(GuideTargetRoute{guideID::op_AddSkill, guideStep, weak(button("btn_skillpoint")),
                                [this] { openSkills(); }});
    openScreen(
        GuideTargetRoute{guideID::op_ChangeHero, guideStep, weak(button("btn_nex")), [this] { turn(1); }});
    openScreen(StartHeroGuideRoute{});
}

void HeroViewController::viewDidAppear() {
    // Brings the values up to date without putting the figure on the stage again.
    showHero(false);
}

void HeroViewController::viewDidDisappear() {}

// Runs for page turns and for data events alike. Only a turn touches the figure; otherwise each
// event would bring it in anew. Without a record the screen keeps what it last drew.
void HeroViewController::showHero(bool turned) {
    const HeroItem* hero = shown();
    if (!hero) return;
    const int type = hero->id().ObjectID;
    if (turned) showFigure(type);
    label("lab_name").setText(objectName(type));
    label("lab_lv").setText(i18n("level_short", {{"level", hero->lv()}}));
    // The state's number is the index into States, so a new state needs its entry at the matching
    // place; at() throws for a number beyond the table.
    const StateLook& look = States.at(static_cast<std::size_t>(hero->state()));
    label("lab_state").setText(i18n(look.title));
    label("lab_state").setColor(look.color);
    showPost(hero->GetPosition());
    button("btn_skillpoint").setButtonLabelString(i18n("hero_skillpoint", {{"count", hero->skillPoint()}}));
    widget("panel_lizi").setVisible(hero->skillPoint() > 0);
    showExperience(*hero);
    showCaptor(*hero);
    showEquipment(hero->equipSlot());
}

void HeroViewController::showExperience(const HeroItem& hero) {
    const Amount needed = hero.GetUpgradeExpAndReward().Exp;
    // The list has one entry fewer than there are levels: with 49 entries, level 50 is the top and
    // level 49 still shows its progress.
    const bool isTop = hero.lv() > static_cast<int>(lookup<HeroLT>().HeroExpList().size());
    label("lab_exp").setText(isTop ? i18n("hero_lv_max")
                                   : convertkDecimalStyle(hero.exp()) + "/" + convertkDecimalStyle(needed));
    // The zero test comes before the division. With 300 of 1200 the bar stands at 25; 1500 of 1200
    // gives 125, which the next line caps at 100.
    const double fill =
        isTop || needed == 0 ? 100 : std::abs(100.0 * static_cast<double>(hero.exp()) / needed);
    progress("loadingbar_hero_exp").setPercent(std::min(fill, 100.0));
}

// Starts from a hidden panel and no target for the jump, so that a captor from the hero before
// cannot linger. Both come back only at the end, once the captor's player and city records are
// known; until then each arrival runs this again through refreshCaptor.
void HeroViewController::showCaptor(const HeroItem& hero) {
    Node& panel = widget("panel_captor");
    captorCity_.reset();
    panel.setVisible(false);
    if (!isHeld(hero.state())) return;
    OtherMgr& others = sharedMgr<OtherMgr>();
    const int captorID = hero.capturedPlayerID();
    const auto* player = others.GetPlayerData(captorID);
    const auto* city = others.GetCityData(captorID, hero.capturedCityID());
    // A player who is known comes without a question; the city is learnt by asking after the player.
    if (player && !city && cityAskedOf_ != captorID) {
        // Noted before asking, because the reply leads back here: if it came without the city, the
        // same question would go out again and again. Only the latest captor is remembered.
        cityAskedOf_ = captorID;
        others.reqPlayerByID(captorID);
    }
    if (!player || !city) return;

    const bool dead = hero.state() == HeroState::Dead;
    label("lab_captor").setText(i18n(dead ? "kill_by" : "captured_by", {{"name", player->playername()}}));
    label("lab_captor").setColor(States.at(static_cast<std::size_t>(hero.state())).color);
    const WorldPoint point = worldPoint(city->point());
    label("lab_coordinate")
        .setText(i18n("captured_coordinate", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}));
    // Set together with the panel's visibility, so the coordinate button has a target exactly
    // while the panel is shown.
    captorCity_ = point;
    panel.setVisible(true);
}

void HeroViewController::refreshCaptor() {
    if (const HeroItem* hero = shown()) showCaptor(*hero);
}

void HeroViewController::addExperience() {
    const HeroItem* hero = shown();
    if (!hero) return;
    if (isHeld(hero->state())) {
        openWindow<SimpleTipWindow>({.title = i18n("tip_error_title"), .content = i18n("hero_add_exp_err")});
        return;
    }
    openScreen(PropGetRoute{.managerid = objectCateID::HERO_GET_EXP_SHOP_ITEM,
                            .title = objectName(objectCateID::HERO_GET_EXP_SHOP_ITEM),
                            .isCanUse = true,
                            .heroid = hero->id()});
}

// Slots run from 1 to 6. The list for the slot is checked first: if it is empty, a tip takes the
// place of the equipment screen.
void HeroViewController::tapPlace(int slot) {
    const HeroItem* hero = shown();
    if (!hero) return;
    if (HeroLogic::GetEquipList(slot).empty()) {
        openWindow<SimpleWindow>(
            {.title = i18n("tip_error_title"), .content = i18n("tip_error_title_equip_null")});
        return;
    }
    // An ObjectID of 0 marks a bare place and is handed on as no equipment at all, not as an id of
    // zero.
    const IdPair worn = hero->equipSlot().at(static_cast<std::size_t>(slot - 1));
    openScreen(EquipInfoRoute{.heroid = hero->id(),
                              .equipid = worn.ObjectID == 0 ? std::nullopt : std::optional(worn),
                              .slot = slot});
}

void HeroViewController::openSkills() {
    // Posts count from 1 and tabs from 0: a post of 2 opens tab 1. A post of 0 gives -1, which the
    // skill screen takes as its first tab.
    if (const HeroItem* hero = shown())
        openScreen(HeroSkillRoute{hero->id(), static_cast<int>(hero->GetPosition()) - 1});
}

void HeroViewController::jumpToCaptor() {
    if (captorCity_) askToJumpTo(*captorCity_);
}

}  // namespace lantern
