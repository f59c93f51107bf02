/*
 * Shows one captive with its owner and its two waiting times, and sends the player's decision to
 * the city manager. The public constructor builds the common part through the protected one,
 * stores the record and then wires the buttons, a timer and the events. The owner's name and the
 * times are drawn again as events arrive, and the times also once a second. Releasing asks first,
 * while executing checks the castle and the wait.
 */
#include "app/controllers/hero/PrisonerInfoController.h"

#include <string>

#include "app/config/hero/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/hero/prisoners.h"
#include "engine/Armature.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

/// The castle that an execution needs.
constexpr int ExecutionCastleLevel = 15;
// The figure's full size, against which it is scaled to its place.
constexpr Size FigureSize{320, 440};

// The part of the wait that has passed, in percent: 900 left of 3600 gives 75. An interval of zero
// or less counts as finished, which also keeps it out of the division.
double shareDone(const tutorial::TimeInfoPB& time) {
    if (time.interval() <= 0) return 100;
    return static_cast<double>(time.interval() - time.remaining()) / static_cast<double>(time.interval()) *
           100;
}

}  // namespace

// Leaves prisoner_ empty, so a subclass that starts here must not reach the methods that read it:
// showOwner, showTimes, release and execute.
PrisonerInfoController::PrisonerInfoController(int heroType) : UIViewController("jian_yu.json") {
    setTitle(i18n("prison_title"));
    label("lab_name").setText(objectName(heroType));
    // A hero that the tables do not know, as a faulty record may name, has no figure to show.
    if (!lookup<HeroLT>().GetHeroCate(heroType)) return;
    Node& place = widget("hero_figure");
    auto& figure = place.add<Armature>(std::to_string(heroType) + "_animation.json");
    figure.setName("hero_figure");
    figure.play("Animation1");
    // Shrinks but never enlarges: a place 330 high gives 0.75, and one 880 high leaves the figure
    // at 1.
    figure.setScale(std::min(1.0, place.size().height / FigureSize.height));
    figure.align({0.5, 0.5}, {place.size().width * 0.62, place.size().height / 2});
}

PrisonerInfoController::PrisonerInfoController(const Prisoner& prisoner)
    : PrisonerInfoController(prisoner.heroID.ObjectID) {
    // Has to come before showOwner and showTimes, which read the stored record, as do the handlers
    // below.
    prisoner_ = prisoner;
    label("lab_lv").setText(i18n("prison_lv", {{"lv", prisoner.heroLv}}));
    showOwner();
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == prisoner_->playerID) showOwner();
    });

    onClick(button("btn_equip"), [this] {
        openScreen(OtherHeroRoute{prisoner_->playerID, prisoner_->heroID});
    });
    onClick(button("btn_mail"), [this] { openScreen(MailSendRoute{.receivers = {prisoner_->playerID}}); });
    onClick(button("btn_release"), [this] { release(); });
    onClick(button("btn_kill"), [this] { execute(); });
    showTimes();
    // The labels hold plain text, so they are written again each second from what remains.
    schedule(1, [this] { showTimes(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_prion_refresh_time& event) {
        // The event may concern another captive. For this one the whole record is replaced, so
        // later taps use its new index and times, and the labels change without waiting for the
        // timer.
        if (!isSamePrisoner(event.data, *prisoner_)) return;
        prisoner_ = event.data;
        showTimes();
    });
}

/// Empty until the owner's record, asked for when it is not known, comes.
void PrisonerInfoController::showOwner() {
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerData(prisoner_->playerID);
    label("lab_belong").setText(owner ? i18n("prison_belong", {{"name", owner->playername()}}) : "");
}

void PrisonerInfoController::showTimes() {
    const tutorial::TimeInfoPB& release = *prisoner_->releaseTime;
    label("lab_release_time").setText(getTimeStringBySeconds(static_cast<double>(release.remaining())));
    progress("loadingbar_release").setPercent(shareDone(release));
    const double wait = static_cast<double>(prisoner_->executedTime->remaining());
    label("lab_killed_time").setText(i18n("prison_killed_time", {{"time", getTimeStringBySeconds(wait)}}));
}

void PrisonerInfoController::release() {
    // Taken when the question is opened, so the answer sends this index even if prisoner_ is
    // replaced in the meantime.
    const int index = prisoner_->index;
    openWindow<SimpleWindow>({.title = i18n("notice"),
                              .content = i18n("prison_release_personer"),
                              .lBtnCallback = [this, alive = weak_from_this(), index] {
                                  // The prisoner's screen may have closed under its question.
                                  if (!alive.lock()) return;
                                  sharedMgr<CityMgr>().ReleaseHero(index);
                                  close();
                              }});
}

// Two conditions are checked in turn, the castle's level and then the wait, and the first that
// fails shows its own tip and leaves the screen open.
void PrisonerInfoController::execute() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // Without a current city the level counts as 0 and the execution is refused. Level 14 is
    // refused as well, and 15 passes.
    const int castle = city ? city->GetBuildingLevel(Build_Cate::Build_Castle).lv : 0;
    if (castle < ExecutionCastleLevel) {
        openWindow<SimpleTipWindow>({.title = i18n("notice"), .content = i18n("prison_kill_lv_not_enough")});
        return;
    }
    // Exactly 0 left is enough to go on.
    if (prisoner_->executedTime->remaining() > 0) {
        openWindow<SimpleTipWindow>({.title = i18n("notice"), .content = i18n("prison_can_not_kill")});
        return;
    }
    sharedMgr<CityMgr>().ExecuteHero(prisoner_->index);
    close();
}

}  // namespace lantern
