/*
 * Draws one captive of the prison list and keeps the row current while it is shown. The row holds
 * its own copy of the record, from which the owner's name, the release bar and the opened screen
 * are all drawn. Two events renew it: a new release time replaces the copy and the bar, and an
 * arriving player record redraws the owner's name.
 */
#include "app/views/hero/PrisonCellLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityEvents.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/hero/prisoners.h"

namespace lantern {

PrisonCellLayer::PrisonCellLayer(const Prisoner& prisoner)
    : LayoutView("jian_yu_huandong.json"), prisoner_(prisoner) {
    const int type = prisoner.heroID.ObjectID;
    label("lab_name").setText(objectName(type));
    image("img_icon").setImage(objectIcon(type));
    showOwner();
    showRelease();
    onClick(button("btn_detail"), [this] { openPrisoner(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_prion_refresh_time& event) {
        // The event may concern another captive, so both owner and hero are compared. The whole
        // record is replaced, so that openPrisoner passes on the new time too.
        if (!isSamePrisoner(event.data, prisoner_)) return;
        prisoner_ = event.data;
        showRelease();
    });
    // The owner's record is asked for when it is not known; it may come while the row is shown.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.PlayerID == prisoner_.playerID) showOwner();
    });
}

void PrisonCellLayer::showOwner() {
    // Until the owner's record is known the player number stands in for the name: owner 1024 is
    // shown as "1024", and the OtherPlayerEvent listener calls this again.
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerData(prisoner_.playerID);
    label("lab_belong")
        .setText(i18n("prison_belong",
                      {{"name", owner ? owner->playername() : std::to_string(prisoner_.playerID)}}));
}

void PrisonCellLayer::showRelease() {
    Node& holder = widget("panel_release");
    // The bar takes its time when it is built, so a changed time needs a new bar, and the old one
    // must go first.
    holder.removeAllChildren();
    holder.add<TimeLoadingBarBase>(
        TimeLoadingBarBase::Options{.timeInfo = prisoner_.releaseTime, .size = holder.size()});
}

void PrisonCellLayer::openPrisoner() {
    sharedMgr<HeroMgr>().ReqOtherHeroInfo(prisoner_.playerID, prisoner_.heroID);
    openScreen(PrisonerRoute{prisoner_});
}

}  // namespace lantern
