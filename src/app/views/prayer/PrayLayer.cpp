/*
 * Shows one of three states taken from the prayer manager: no prayer yet, a prayer still running,
 * or a reward ready to claim. Each announcement leads to draw, which sets the panels, the
 * offerings and the hero anew, while a timer refreshes the wait every second. Before a prayer, the
 * picker puts a hero on the stage through showHero, and pray sends that hero with the chosen kind.
 * The requests change no prayer state here; the result shows at the next announcement.
 */
#include "app/views/prayer/PrayLayer.h"

#include <algorithm>
#include <string>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "engine/Armature.h"
#include "protocol/Pairs.h"

namespace lantern {
namespace {

constexpr Size FigureSize{320, 440};

PrayMgr& prayers() {
    return sharedMgr<PrayMgr>();
}

}  // namespace

PrayLayer::PrayLayer() : LayoutView("dao_gao.json") {
    // These stay hidden until there is data, because draw returns early on an empty record and
    // would not hide them itself.
    for (const char* hidden : {"panel_frame", "panel_frame_0", "btn_pray", "btn_pray1", "panel_time"})
        widget(hidden).setVisible(false);
    button("btn_getReward").setButtonEnabled(false);
    // Tags count from 1 while showKind counts places from 0, so tag 1 belongs to place 0 and tag 2
    // to place 1.
    onClick(button("btn_pray"), [this] { pray(1); });
    onClick(button("btn_pray1"), [this] { pray(2); });
    onClick(button("btn_speedup"), [this] { speedUp(); });
    onClick(button("btn_getReward"), [this] { claim(); });
    onClick(button("btn_hero"), [this] { openPicker(); });
    listen(prayers(), [this](const PrayListEvent&) { draw(); });
    schedule(1, [this] { showWait(); });
    draw();
}

void PrayLayer::draw() {
    const tutorial::MoonBayDataListPB& record = prayers().getPrayDataList();
    if (record.data().empty() && !record.has_praylist()) return;
    showKind(0, "", "btn_pray");
    showKind(1, "_0", "btn_pray1");

    const tutorial::PrayEntryPB* prayer = prayers().prayer();
    const bool claimable = prayer && prayer->canreceive();
    // With no prayer, panel_pray shows and the claim button is off. A running prayer swaps it for
    // panel_time. A claimable one brings panel_pray back with the claim button on.
    widget("panel_pray").setVisible(!prayer || claimable);
    widget("panel_time").setVisible(prayer && !claimable);
    button("btn_getReward").setButtonEnabled(claimable);
    if (!prayer) {
        // Nothing is promised before a prayer: a bare "×" would read as a stray mark.
        label("lab_reward_desc").setText("");
        return forgetHero();
    }
    // The hero of an existing prayer is fixed, so the button that opens the picker is hidden.
    showHero(idPair(prayer->heroid()), false);
    if (!prayer->reward().empty()) {
        const tutorial::SingleDataPB& reward = prayer->reward(0);
        label("lab_reward_desc")
            .setText(i18n("pray_reward_desc", {{"name", objectName(reward.key())},
                                               {"count", convertkDecimalStyle(reward.value())}}));
    }
    showWait();
}

/// The kind at a place of the server's list, if it offers one: its offering, what the player has of it, and
/// its button, which a shortfall turns off.
void PrayLayer::showKind(int place, const std::string& suffix, const std::string& buttonName) {
    const auto& kinds = prayers().getPrayDataList().data();
    const bool offered = place < kinds.size();
    widget("panel_frame" + suffix).setVisible(offered);
    button(buttonName).setVisible(offered);
    // A kind without a cost still shows its frame and button, but its icon, count and enabled
    // state are left untouched.
    if (!offered || kinds[place].cond().empty()) return;
    const tutorial::SingleDataPB& cost = kinds[place].cond(0);
    const Amount owned = cost.key() == objectCateID::GOLD || cost.key() == objectCateID::SILVER
                             ? ownedAmount(cost.key())
                             : ownedCount(cost.key());
    image("img_frame_icon" + suffix).setImage(objectIcon(cost.key()));
    // Gold reads in full, as in the header; silver, like every resource, in thousands and millions.
    const auto amount = [isGold = cost.key() == objectCateID::GOLD](Amount value) {
        return isGold ? convertkDecimalStyle(value) : convertNumberWithUnit(static_cast<double>(value));
    };
    // The cost stands before the stock. With a cost of 5, owning 4 turns the button off and owning
    // 5 turns it on.
    label("lab_count" + suffix).setText(amount(cost.value()) + "/" + amount(owned));
    button(buttonName).setButtonEnabled(owned >= cost.value());
}

void PrayLayer::showHero(IdPair hero, bool tappable) {
    // A hero that the hero manager does not hold changes nothing: the earlier figure and hero_
    // both stay.
    if (!sharedMgr<HeroMgr>().GetHeroItemByID(hero)) return;
    // The figure is rebuilt only for a different hero, so the frequent redraws do not restart its
    // animation.
    if (!hero_ || *hero_ != hero) {
        if (figure_) figure_->removeSelf();
        Node& stage = widget("panel_hero");
        figure_ = &stage.add<Armature>(std::to_string(hero.ObjectID) + "_animation.json");
        figure_->setName("hero_figure");
        figure_->play("Animation1");
        // Fits the figure's nominal height to the stage: a stage 220 high gives a scale of 0.5.
        figure_->setScale(stage.size().height / FigureSize.height);
        figure_->align({0.5, 0.5}, {stage.size().width * 0.26, stage.size().height / 2});
    }
    hero_ = hero;
    button("btn_hero").setVisible(tappable);
    label("lab_click").setVisible(false);
    label("lab_desc").setVisible(false);
}

// Clears hero_ together with the figure, so that pray asks for a hero again and showHero builds a
// new figure even if the same hero is picked next.
void PrayLayer::forgetHero() {
    if (figure_) figure_->removeSelf();
    figure_ = nullptr;
    hero_.reset();
    button("btn_hero").setVisible(true);
    label("lab_click").setVisible(true);
    label("lab_desc").setVisible(true);
}

void PrayLayer::showWait() {
    const TimeInfo time = prayers().getPrayTimeInfo();
    // Without a time record, or once the time has run out, the label shows zero and not a negative
    // wait.
    const Amount left = time ? std::max<Amount>(time->remaining(), 0) : 0;
    label("lab_time").setText(getTimeStringBySeconds(static_cast<double>(left)));
}

void PrayLayer::openPicker() {
    if (prayers().prayer()) return;
    // The picker can answer after this layer has gone, so it holds a weak reference and the answer
    // is then dropped.
    openScreen(PrayHeroPickerRoute{[layer = weak(*this)](IdPair hero) {
        if (const auto self = layer.lock()) self->showHero(hero, true);
    }});
}

void PrayLayer::pray(int tag) {
    if (!hero_) {
        openWindow<SimpleTipWindow>({.title = i18n("tip_default_title"), .content = i18n("pray_desc")});
        return;
    }
    const auto& kinds = prayers().getPrayDataList().data();
    // The list may offer fewer kinds than there are buttons, so the tag is checked before it is
    // turned into an index.
    if (tag > kinds.size()) return;
    WaitingView::startWaiting(button(tag == 1 ? "btn_pray" : "btn_pray1"));
    prayers().RequestPray(*hero_, kinds[tag - 1].activityid());
}

void PrayLayer::speedUp() {
    const TimeInfo time = prayers().getPrayTimeInfo();
    if (!time || !prayers().prayer()) return;
    openScreen(SpeedUpRoute{.title = i18n("pray_speedUp_title"), .timeInfo = time});
}

void PrayLayer::claim() {
    const tutorial::PrayEntryPB* prayer = prayers().prayer();
    if (!prayer) return;
    // Turned off before the request, so a second tap does not claim twice; the next draw sets the
    // button from the prayer's state.
    button("btn_getReward").setButtonEnabled(false);
    prayers().getPrayReward(idPair(prayer->prayid()));
}

}  // namespace lantern
