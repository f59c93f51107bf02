/*
 * Pages through heroes with arrows and swipes and animates the change of figure. Positions count
 * from 1 and wrap around at both ends. A page turn goes through turn(), which blocks further
 * input, stores the direction and position and calls showHero(); showFigure() then slides the old
 * figure out and the new one in, and the end of that slide lets input in again. The rest fills the
 * panels for a hero's post and equipment, and hides the chat strip while the screen is entered.
 */
#include "app/controllers/hero/HeroCarousel.h"

#include <algorithm>
#include <array>

#include "app/controllers/Stage.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/equipment/ObjectCells.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainLayer.h"
#include "engine/Action.h"
#include "engine/Armature.h"

namespace lantern {
namespace {

constexpr double SlideTime = 0.3;
constexpr double SlideDistance = 200;
constexpr double SlideScale = 0.7;
/// Of every hero's figure.
constexpr Size FigureSize{320, 440};
/// A swipe must travel further than this to turn the page.
constexpr double SwipeDistance = 50;
/// Of the tall displays, whose panels take another arrangement.
constexpr double TallFrom = 1.7;
constexpr double TallTo = 1.8;

// The name and description are text keys, the icon is a picture file.
struct Post {
    const char* name;
    const char* description;
    const char* icon;
};

// Indexed by the numeric value of City_Position in showPost(), so the order must follow that enum.
constexpr std::array<Post, 4> Posts{{
    {"position_civilian", "tip_civilian", "icon_civilian.png"},
    {"position_commander", "tip_commander", "icon_commander.png"},
    {"position_aediles", "tip_aediles", "icon_aediles.png"},
    {"position_vindicator", "tip_vindicator", "icon_vindicator.png"},
}};

// Place n shows entry n of the slots given to showEquipment(), so this order must match theirs.
constexpr std::array<const char*, 6> Places{"img_head",   "img_cloth",      "img_trousers",
                                            "img_weapon", "img_necklace_1", "img_necklace_2"};

/// The bottom bar's chat strip, which the hero screens hide while they are on the stage.
void showChatStrip(bool shown) {
    // The main layer is held weakly; once it is gone there is no strip to switch.
    const auto mainLayer = stage().mainLayer.lock();
    if (!mainLayer) return;
    if (Node* strip = mainLayer->layerBottom().find("img_chat")) strip->setVisible(shown);
}

}  // namespace

HeroCarousel::HeroCarousel(bool single) : UIViewController("yingxiong.json"), single_(single) {
    setTitle(i18n("hero_title"));
    const Size display = size();
    // A display of 640 by 1136 has a ratio of 1.775 and gets the frame; both limits are exclusive.
    const double ratio = display.height / display.width;
    image("img_frame_i5").setVisible(ratio > TallFrom && ratio < TallTo);
    button("btn_pre").setVisible(!single);
    button("btn_nex").setVisible(!single);
    onClick(button("btn_nex"), [this] { turn(1); });
    onClick(button("btn_pre"), [this] { turn(-1); });
}

void HeroCarousel::onEnter() {
    UIViewController::onEnter();
    showChatStrip(false);
}

void HeroCarousel::onExit() {
    showChatStrip(true);
    UIViewController::onExit();
}

// Steps past either end wrap: with 4 heroes, 5 becomes 1 and 0 becomes 4. Without heroes the
// position stays as it was.
void HeroCarousel::setPosition(int position) {
    const int count = heroCount();
    if (count == 0) return;
    position_ = position > count ? 1 : position < 1 ? count : position;
}

void HeroCarousel::start() {
    showHero(true);
}

void HeroCarousel::takeSwipes() {
    Node& area = widget("panel_swipe");
    area.setTouchEnabled(true);
    area.setTouchHandler([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) swipeStart_ = event.position.x;
        if (event.phase != TouchPhase::Ended || !swipeReady_) return true;
        // Positive when the finger moved left. From 300 to 220 gives 80, which turns back, so the
        // figures leave to the left with the finger; exactly 50 does nothing.
        const double delta = swipeStart_ - event.position.x;
        if (delta > SwipeDistance) turn(-1);
        if (delta < -SwipeDistance) turn(1);
        return true;
    });
}

void HeroCarousel::turn(int step) {
    if (heroCount() == 0) return;
    // Swipes are ignored from here until slide() has finished, and the arrows too if arrowsRest_
    // is set.
    swipeReady_ = false;
    if (arrowsRest_) {
        unloadEffectsOnPhone();
        setArrowsEnabled(false);
    }
    // Set before showHero(), because slide() reads it to choose the side.
    direction_ = step;
    setPosition(position_ + step);
    showHero(true);
}

void HeroCarousel::showFigure(int heroType) {
    stopAllDeffect();
    playSoundDeffect(heroType);
    Node& next = addFigure(heroType);
    // The first figure has nothing to replace and appears at once. Later, figure_ moves on to the
    // new node right after the slide starts, so it no longer points at the old one when that
    // removes itself.
    if (figure_) slide(*figure_, next);
    figure_ = &next;
}

Node& HeroCarousel::addFigure(int heroType) {
    Node& place = widget("hero_figure");
    auto& figure = place.add<Armature>(std::to_string(heroType) + "_animation.json");
    figure.setName("hero_figure");
    figure.play("Animation1");
    figure.align(anchor::center, place.size().center());
    figure.setScale(fitScale());
    return figure;
}

void HeroCarousel::slide(Node& shown, Node& next) {
    // Forward, the shown figure shrinks a little way to the right and the next one comes back in from the
    // left, growing; back, the other way round.
    const Vec2 step{direction_ * SlideDistance, 0};
    // Relative to the fitted size: with a fit of 0.75 the small scale is 0.525.
    const double small = SlideScale * fitScale();
    // A figure that is still sliding in drops the rest of its sequence, so it cannot grow again or
    // release the input while it leaves.
    shown.stopAllActions();
    shown.setName("hero_figure_leaving");
    shown.runAction(sequence(together(moveBy(SlideTime, step), scaleTo(SlideTime, small)), removeNode()));
    // Hidden for the first 0.3 seconds, until the old figure is gone, then it slides in for
    // another 0.3. It starts one step short of its place, so the same move brings it exactly
    // there.
    next.setVisible(false);
    next.setPosition(next.position() - step);
    next.setScale(small);
    next.runAction(sequence(delay(SlideTime), show(),
                            together(moveBy(SlideTime, step), scaleTo(SlideTime, fitScale())), call([this] {
                                swipeReady_ = true;
                                if (arrowsRest_) setArrowsEnabled(true);
                            })));
}

// Shrinks a figure to the height of its place but never enlarges it: 330 high gives 330 / 440 =
// 0.75, and 500 gives 1.
double HeroCarousel::fitScale() {
    const Size room = widget("hero_figure").size();
    return std::min(1.0, room.height / FigureSize.height);
}

void HeroCarousel::setArrowsEnabled(bool enabled) {
    button("btn_pre").setButtonEnabled(enabled);
    button("btn_nex").setButtonEnabled(enabled);
}

void HeroCarousel::showPost(City_Position post) {
    // at() throws for a post beyond the four entries.
    const Post& shown = Posts.at(static_cast<std::size_t>(post));
    for (const auto state : {UIButton::State::Normal, UIButton::State::Pressed, UIButton::State::Disabled})
        button("btn_pos").setButtonImage(state, shown.icon);
    button("btn_lab").setButtonLabelString(i18n(shown.name));
    label("lab_pos_desc").setText(i18n(shown.description));
}

void HeroCarousel::showEquipment(const std::vector<IdPair>& slots) {
    for (std::size_t slot = 0; slot < Places.size(); ++slot) {
        Node& place = widget(Places[slot]);
        // The old card goes first, so repeated calls do not stack cards and a slot that has become
        // empty is cleared.
        if (Node* card = place.find<Node>("equip_card")) card->removeSelf();
        if (slot >= slots.size() || slots[slot].ObjectID == 0) continue;
        // The card as a grid shows it, with its gems, but without its level and worn mark: it is worn here.
        auto& card = place.add<EquipCell>(slots[slot]);
        card.setName("equip_card");
        card.setLevelEquipedEnabled(false);
        // Its picture fills most of the place, and its gems hang over the place's lower edge.
        const Node& picture = card.widget("img_equip");
        // Measured in the card's own units, hence multiplied by the scale below: it is the
        // picture, not the whole card, that lands on the centre of the place.
        const Vec2 pictureCenter = card.fromScreen(picture.screenBox().center());
        // A place 100 wide and a picture 160 wide give 0.8 * 100 / 160 = 0.5, so the picture takes
        // 80 of the 100.
        const double scale = 0.8 * place.size().width / picture.boundingBox().width;
        card.setScale(scale);
        card.setPosition(place.size().center() - pictureCenter * scale);
        card.setTouchEnabled(false);
    }
}

}  // namespace lantern
