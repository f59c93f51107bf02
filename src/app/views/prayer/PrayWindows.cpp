/*
 * Two list windows over the same layout: one offers the idle heroes and hands the chosen id to a
 * callback, the other lists the shares taken of a gift. Both fill their rows once, in the
 * constructor. Share rows can still change afterwards, since each listens for its taker's record.
 * Closing either one through closeWindow sets the reminder flag before the base class closes the
 * window.
 */
#include "app/views/prayer/PrayWindows.h"

#include <string>

#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// An idle hero of the picker.
class PrayHeroCell : public LayoutView {
public:
    PrayHeroCell(const HeroItem& hero, std::function<void()> picked) : LayoutView("pray_hero_cell.json") {
        const int type = hero.id().ObjectID;
        image("img_icon").setImage("player_avatar_" + std::to_string(type) + ".png");
        label("lab_lv").setText(i18n("level_short", {{"level", hero.lv()}}));
        label("lab_place").setText(i18n(postNameKey(hero.GetPosition())));
        label("lab_name").setText(objectName(type) + " [" + i18n("hero_state_idle") + "]");
        label("lab_name").setColor(palette::green);
        onClick(button("btn_cell"), std::move(picked));
    }
};

/// One share of a gift. A taker whom the game does not know yet shows by number until their record comes.
class PrayRewardCell : public LayoutView {
public:
    PrayRewardCell(const tutorial::BlessingSharePB& share, bool isOwn) : LayoutView("pray_reward_cell.json") {
        const int taker = share.playerid();
        showName(sharedMgr<OtherMgr>().GetPlayerData(taker), taker);
        listen(gViewEvent(), [this, taker](const ViewEventEnum::event_search_playerinfo_success& event) {
            // The event is heard by the rows of all takers, so a row reacts only to a successful
            // search for its own player.
            if (event.err == 0 && event.playerID == taker)
                showName(sharedMgr<OtherMgr>().GetPlayerDataEx(taker), taker);
        });
        if (isOwn) label("lab_name").setColor(palette::red);
        const int reward = share.reward().key();
        const bool isCoin = reward == objectCateID::GOLD || reward == objectCateID::CHIP_COIN;
        // Gold and chip coins ask for the big icon, other rewards for the ordinary one.
        image("img_coin").setImage(objectIcon(reward, {.isBig = isCoin}));
        label("lab_coin").setText("X " + convertkDecimalStyle(share.reward().value()));
    }

private:
    void showName(const OtherMgr::PlayerRecord* player, int taker) {
        // A null record shows the player's number in place of a name.
        label("lab_name").setText(player ? player->playername() : std::to_string(taker));
    }
};

void letRemindersSpeak() {
    sharedMgr<ToDoMgr>().tipTag = true;
}

}  // namespace

PrayHeroSelectLayer::PrayHeroSelectLayer(std::function<void(IdPair)> picked)
    : WindowBase({.title = i18n("pray_title_pray"), .layout = "pray_list_window.json"}) {
    label("lab_content").setText(i18n("pray_selecthero_title"));
    UIListView& rows = list("list_rows");
    for (const HeroItem* hero : sharedMgr<HeroMgr>().GetSelfHeroItemList()) {
        // Heroes in any other state get no row, so the list can be empty.
        if (hero->state() != HeroState::Idle) continue;
        // The row keeps a copy of the id, so a later tap does not depend on the hero item still
        // being there.
        rows.addRow<PrayHeroCell>(*hero, [this, picked, id = hero->id()] {
            // The choice is handed over first, because removing the window can destroy the row and
            // this callback with it.
            picked(id);
            removeSelf();
        });
    }
}

void PrayHeroSelectLayer::closeWindow() {
    letRemindersSpeak();
    WindowBase::closeWindow();
}

PrayGetRewardLayer::PrayGetRewardLayer(const std::vector<tutorial::BlessingSharePB>& shares)
    : WindowBase({.title = i18n("task_reward"), .layout = "pray_list_window.json"}) {
    label("lab_content").setText(i18n("pray_reward_title"));
    UIListView& rows = list("list_rows");
    const int me = sharedMgr<PlayerMgr>().GetPlayerid();
    // The player's own share is looked up first and drawn in red; the loop below then skips it.
    // For takers 7, 3 and 9 with the player being 3, the rows read 3, 7, 9. Without a share of
    // their own, the others simply keep their order.
    const auto own = std::ranges::find(shares, me, &tutorial::BlessingSharePB::playerid);
    if (own != shares.end()) rows.addRow<PrayRewardCell>(*own, true);
    for (const tutorial::BlessingSharePB& share : shares) {
        if (share.playerid() != me) rows.addRow<PrayRewardCell>(share, false);
    }
}

void PrayGetRewardLayer::closeWindow() {
    letRemindersSpeak();
    WindowBase::closeWindow();
}

}  // namespace lantern
