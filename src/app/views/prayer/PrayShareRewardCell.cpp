/*
 * Draws a shared gift from its own copy of the message and from the sharer's record, which may be
 * null. The constructor calls resetData at once, and it can be called again with a fuller record.
 */
#include "app/views/prayer/PrayShareRewardCell.h"

#include <string>

#include "app/config/general/PlayerLT.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/ModuleMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "app/util/view/input.h"

namespace lantern {

PrayShareRewardCell::PrayShareRewardCell(const OtherMgr::PlayerRecord* sharer,
                                         const tutorial::BlessingGiftsPB& gift, bool isOwn)
    : LayoutView(isOwn ? "pray_share_reward_own.json" : "pray_share_reward.json"), gift_(gift) {
    setName("gift_" + std::to_string(gift.uniqueid()));
    resetData(sharer);
    onClick(button("btn_share"), [this] {
        sharedMgr<PrayMgr>().sendGetShareReward(gift_.uniqueid());
        WaitingView::startWaiting(button("btn_share"));
    });
}

// Name, icon and VIP level fall back separately: a record with only an icon still shows that icon,
// beside "Player." with the player's number and VIP level 1.
void PrayShareRewardCell::resetData(const OtherMgr::PlayerRecord* sharer) {
    const bool known = sharer && sharer->has_playername();
    label("lab_name").setText(known ? sharer->playername() : "Player." + std::to_string(gift_.playerid()));
    image("img_icon").setImage(lookup<PlayerLT>().GetIcon(sharer && sharer->has_icon() ? sharer->icon() : 1));
    image("img_vip").setImage("vip_lv" + std::to_string(sharer && sharer->has_viplv() ? sharer->viplv() : 1) +
                              ".png");
}

}  // namespace lantern
