/*
 * Opens the greeting pop-ups in two stages. Construction opens an offer at once, then asks for the
 * daily login data. Each report that this data has arrived runs showDailyPopUps, which shows the
 * exile tip and, at most once per object, the bonus screen. Both stages wait for the same tutorial
 * step.
 */
#include "app/views/main/StartUpPopUps.h"

#include <optional>
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/models/Presenter.h"
#include "app/models/ViewEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/main/MainEvents.h"
#include "app/views/main/rechargeOffer.h"

namespace lantern {
namespace {

/// Nothing opens by itself before the first tutorial is over.
bool isPastTutorial() {
    return sharedMgr<GuideMgr>().GuideIsFinish(guideID::op_Gather);
}

// The first-recharge offer wins over the list. An empty list gives no offer, since front() needs
// an element.
std::optional<int> startUpOfferID() {
    const auto& recharge = sharedMgr<RechargeMgr>();
    if (const auto offer = recharge.GetFirstRecharge()) return offer->data.id();
    if (recharge.GetRechargeList().empty()) return std::nullopt;
    return recharge.GetRechargeList().front().data.id();
}

}  // namespace

StartUpPopUps::StartUpPopUps() {
    if (const auto offerID = startUpOfferID(); offerID && isPastTutorial()) openRechargeOffer(*offerID, true);
    // Listening starts before the request, so that even an immediate answer is heard.
    listen(gViewEvent(), [this](const ViewEventEnum::event_dailylogindata_success&) { showDailyPopUps(); });
    sharedMgr<PlayerMgr>().RequestDailyLoginData();
}

void StartUpPopUps::showDailyPopUps() {
    if (!isPastTutorial()) return;
    auto& player = sharedMgr<PlayerMgr>();
    if (player.GetExileState()) {
        presenter().popupTip({.title = i18n("tip_default_title"), .content = i18n("exile_tip")});
        player.SetExileState();
    }
    // While no check-in is possible the flag stays set, and a later answer can still open the
    // bonus.
    if (isFirstPop_ && player.CheckCanCheckIn(DailyLoginCate::DailyLogin_Bonus)) {
        // Cleared first, because the screen asks for the daily records again.
        isFirstPop_ = false;
        if (openScreen(BonusRoute{.fromMainScreen = true}))
            gViewEvent().dispatch(ViewEventEnum::event_hide_challenge_chat{});
    }
}

}  // namespace lantern
