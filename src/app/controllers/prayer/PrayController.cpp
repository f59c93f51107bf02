/*
 * Runs two tabs over one shared list view: the prayer tab as a single row, and the shared gifts as
 * one row each. The constructor asks PrayMgr for both lists, and viewDidLoad builds the tabs and
 * listens. Gift rows whose player is unknown are kept in waiting_ until the player's record
 * arrives. Because waiting_ holds plain pointers to rows, it must be emptied whenever the rows are
 * removed.
 */
#include "app/controllers/prayer/PrayController.h"

#include <ranges>
#include <set>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/prayer/PrayLayer.h"
#include "app/views/prayer/PrayShareRewardCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

PrayController::PrayController() : UIViewController("pray_main.json") {
    setTitle(i18n("pray_title"));
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    prayers.sendBlessingGiftsList();
    prayers.getPrayList();
}

void PrayController::viewDidLoad() {
    auto& tabs = widget("panel_tabs").add<TabBarTwoBtnLayer>();
    tabs.setTitle({.title1 = i18n("pray_title_pray"), .title2 = i18n("task_reward")});
    tabs.setLeftBtnListener([this] { showTab(TabBarTwoBtnLayer::leftTag); });
    tabs.setRightBtnListener([this] { showTab(TabBarTwoBtnLayer::rightTag); });
    tabs.showSelected(TabBarTwoBtnLayer::leftTag);
    showTab(TabBarTwoBtnLayer::leftTag);

    listen(gViewEvent(), [this](const ViewEventEnum::event_search_playerinfo_success& event) {
        if (event.err != 0) return;
        // The event is shared with other screens, so an answer for a player without a waiting row
        // is passed over. The entry stays after it is filled, and a later record refreshes the
        // same rows.
        const auto waiting = waiting_.find(event.playerID);
        if (waiting == waiting_.end()) return;
        for (PrayShareRewardCell* cell : waiting->second)
            cell->resetData(sharedMgr<OtherMgr>().GetPlayerData(event.playerID));
    });
    listen(sharedMgr<PrayMgr>(), [this](const PrayListEvent& event) {
        // With the prayer tab open nothing is redrawn; showGifts reads the manager's list afresh
        // when its tab is chosen.
        if (event.id == PrayListEvent::Cause::newShareGift && tab_ == TabBarTwoBtnLayer::rightTag)
            showGifts();
    });
    // A refused claim lists no shares: its tip says it all.
    listen(sharedMgr<PrayMgr>(), [](const GiftSharesEvent& event) {
        if (!event.data.empty()) openScreen(GiftSharesRoute{event.data});
    });
}

void PrayController::showTab(int tag) {
    tab_ = tag;
    if (tag == TabBarTwoBtnLayer::rightTag) return showGifts();
    waiting_.clear();
    UIListView& rows = list("list_pray");
    // Takes off the notice that showGifts sets, as both tabs use this list.
    rows.setEmptyNotice(nullptr);
    rows.removeAllItems();
    rows.addRow<PrayLayer>();
}

void PrayController::showGifts() {
    UIListView& rows = list("list_pray");
    rows.removeAllItems();
    sayWhenEmpty(rows, i18n("pray_share_empty"));
    waiting_.clear();
    const int me = sharedMgr<PlayerMgr>().GetPlayerid();
    std::set<int> unknown;
    // The first gift of the server's list stands at the foot, where the list opens.
    for (const tutorial::BlessingGiftsPB& gift : sharedMgr<PrayMgr>().getShareList() | std::views::reverse) {
        if (gift.playerid() == me) {
            // The own player is known already, so the record is put together here and never
            // requested. It ends with this loop step, so the row may use the pointer only while it
            // is being made.
            OtherMgr::PlayerRecord own;
            own.set_playername(sharedMgr<PlayerMgr>().GetName());
            own.set_icon(sharedMgr<PlayerMgr>().GetIcon());
            own.set_viplv(static_cast<int>(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV)));
            rows.addRow<PrayShareRewardCell>(&own, gift, true);
            continue;
        }
        const auto* sharer = sharedMgr<OtherMgr>().GetPlayerDataEx(gift.playerid());
        auto& cell = rows.addRow<PrayShareRewardCell>(sharer, gift, false);
        if (sharer) continue;
        // One player may have shared several gifts. With gifts from 7, 9 and 7, all unknown,
        // waiting_[7] holds two rows and waiting_[9] one, while the set leads to just two
        // requests.
        waiting_[gift.playerid()].push_back(&cell);
        unknown.insert(gift.playerid());
    }
    rows.setScrollOffset(rows.rowsLength());
    // Asked after the loop, so that even an immediate answer would find all its rows in waiting_.
    for (const int playerID : unknown)
        sharedMgr<OtherMgr>().reqPlayerByID(playerID);
}

}  // namespace lantern
