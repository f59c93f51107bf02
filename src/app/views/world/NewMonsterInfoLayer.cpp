/*
 * Fills a monster's window from its block and the monster table. The constructor sets the texts
 * and lets three helpers add rewards, a strength warning and, for roaming monsters, health and a
 * countdown. Those helpers return early when they do not apply, leaving the layout as it was. The
 * attack and declare buttons pass the block on and then close the window.
 */
#include "app/views/world/NewMonsterInfoLayer.h"

#include <fmt/core.h>

#include <cmath>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/CraftOdds.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/world/MarchController.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/world/CollectSureWindow.h"
#include "app/views/world/mapRelation.h"
#include "engine/Label.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

constexpr int rewardSlots = 4;

std::string frameOf(int objectID) {
    switch (CraftOdds::GetColor(objectID)) {
        case Colors::GREEN: return "frame_green.png";
        case Colors::BLUE: return "frame_blue.png";
        case Colors::PURPLE: return "frame_purple.png";
        case Colors::ORANGE: return "frame_orange.png";
        case Colors::RED: return "frame_red.png";
        case Colors::WHITE: break;
    }
    // White and any colour not listed above share the gray frame.
    return "frame_gray.png";
}

// Tells showRewards which rewards to draw with the big form of their icon.
bool isCurrency(int objectID) {
    using namespace objectCateID;
    for (const int kind : {SILVER, GOLD, FOOD, WOOD, STONE, ORE, CHIP_COIN})
        if (objectID == kind) return true;
    return false;
}

}  // namespace

NewMonsterInfoLayer::NewMonsterInfoLayer(std::shared_ptr<const BlockData> block)
    : WindowBase({.layout = "monster_info.json"}), block_(std::move(block)) {
    setName("NewMonsterInfoLayer");
    const int id = block_->GetBlockID();
    label("lab_mon_name").setText(objectName(id));
    label("lab_desc").setText(objectDescription(id));
    image("img_monster_icon").setImage(iconOf(id) + "_00.png");
    addFavouriteButton(*this, block_->GetPoint(), objectName(id));
    showRewards();
    warnOfStrength();
    showRoaming();

    // An alliance ID not yet known counts as 1 here, so the button is disabled only when the ID is
    // known to be 0.
    button("btn_declare").setButtonEnabled(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(1) != 0);
    onClick(button("btn_declare"), [this] {
        openScreen(AllianceDeclareRoute{block_});
        closeWindow();
    });
    onClick(button("btn_attack"), [this] {
        MarchController::March({.point = block_->GetPoint(), .blockData = block_});
        closeWindow();
    });
}

void NewMonsterInfoLayer::showRewards() {
    const MonsterRow* monster = findRow(lookup<WorldMapLT>().Monster(), block_->GetBlockID());
    if (!monster) return;
    const Yields* rewards = &monster->Reward;
    // Slots count from 1 and rewards from 0. With two rewards, slots 3 and 4 are hidden; a fifth
    // reward would have no slot.
    for (int slot = 1; slot <= rewardSlots; ++slot) {
        const bool shown = slot <= static_cast<int>(rewards->size());
        image(fmt::format("img_res{}", slot)).setVisible(shown);
        if (!shown) continue;
        const int objectID = (*rewards)[slot - 1].key;
        image(fmt::format("img_res{}", slot)).setImage(objectIcon(objectID, {.isBig = isCurrency(objectID)}));
        widget<Sprite>(fmt::format("img_bk{}", slot)).setImage(frameOf(objectID));
    }
}

void NewMonsterInfoLayer::warnOfStrength() {
    const MonsterRow* monster = findRow(lookup<WorldMapLT>().Monster(), block_->GetBlockID());
    if (!monster) return;
    Amount soldiers = 0;
    for (const auto& [kind, count] : monster->Troop)
        soldiers += count;
    // Scales the full troop by the health left: 1000 soldiers at 0.45 count as 450. The warning
    // comes with 449 idle troops, not with 450.
    const auto strength =
        static_cast<Amount>(std::floor(block_->GetProgress() * static_cast<double>(soldiers)));
    if (sharedMgr<BarracksMgr>().GetIdleTroopTotalCount() < strength)
        presenter().setPopInfo({.type = InfoType::Monster_warning, .itemID = block_->GetBlockID()});
}

void NewMonsterInfoLayer::showRoaming() {
    if (ItemLibClassify::GetCateTypeOID(block_->GetBlockID()) != objectCateID::MONSTER_TIME_BLOCK) return;
    secondsLeft_ = static_cast<double>(block_->GetMonsterTime());
    Label& countdown = label("lab_time");
    countdown.setVisible(true);
    // countdown is a reference to the label itself, so the copy of this lambda held by the timer
    // stays valid after the method returns, as long as the label lives.
    const auto show = [this, &countdown] {
        countdown.setText(
            i18n("after_over", {{"time", getTimeStringBySeconds(std::max(0.0, secondsLeft_))}}));
    };
    show();
    widget("panel_health").setVisible(true);
    const double percent = block_->GetProgress() * 100;
    progress("bar_health").setPercent(percent);
    // The cast cuts the fraction, so 99.6 reads as 99%, and 100% appears only at full health.
    label("lab_health").setText(fmt::format("{}%", static_cast<int>(percent)));
    // With no time left at the start, the window shows zero and stays open, since only the timer
    // closes it.
    if (secondsLeft_ <= 0) return;
    schedule(1, [this, show] {
        // Counts down in memory, one per tick, without reading the block again: a start of 3
        // closes the window on the third tick.
        secondsLeft_ -= 1;
        show();
        if (secondsLeft_ <= 0) closeWindow();
    });
}

}  // namespace lantern
