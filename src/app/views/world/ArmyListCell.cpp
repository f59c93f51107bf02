/*
 * Fills one row of an army list from the entry it is given and wires its four buttons. The
 * constructor first sets the texts, pictures and button visibility, then the progress bar, both
 * read from data_, which nothing here replaces afterwards. The category in data_ steers nearly
 * every choice: wording, icon, buttons shown, kind of bar and where the go-to button leads. A
 * gathering row counts its remaining time down itself by a one-second timer, while other rows with
 * a bar hand their time data to a timed bar. Recalling may pass through an item window before the
 * request goes out.
 */
#include "app/views/world/ArmyListCell.h"

#include <fmt/core.h>

#include <cmath>

#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/info/panelPieces.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/LoadingBar/LoadingBarBase.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/info/MoreInformation.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/WorldView.h"

namespace lantern {
namespace {

using enum BattleQueue_Cate;
using panelPieces::column;

constexpr Size barSize{560, 40};
// Gathering speed is taken per hour, so a time in hours is multiplied by this to give seconds.
constexpr double hour = 3600;

// Categories whose army is on the road. They get the speed-up button, and goTo follows the army
// itself instead of its target tile. A stationed, gathering or rally entry is not among them.
bool isMoving(BattleQueue_Cate cate) {
    return cate == BattleQueue_Battle || cate == BattleQueue_Help || cate == BattleQueue_AllianceHelp ||
           cate == BattleQueue_Business || cate == BattleQueue_BackCity;
}

// The moving categories without BattleQueue_BackCity, whose row has no recall button. Stationed
// and gathering armies can be recalled as well, but need no item for it.
bool needsRecallItem(BattleQueue_Cate cate) {
    return cate == BattleQueue_Battle || cate == BattleQueue_Help || cate == BattleQueue_Business ||
           cate == BattleQueue_AllianceHelp;
}

const char* titleOf(BattleQueue_Cate cate) {
    switch (cate) {
        case BattleQueue_Battle: return "btn_title_occupied";
        case BattleQueue_Help: return "btn_title_save";
        case BattleQueue_AllianceHelp: return "lab_alliance_battle_help";
        case BattleQueue_Business: return "lab_resource_help";
        case BattleQueue_BackCity: return "lab_back_city";
        case BattleQueue_BeStationed: return "lab_bestationed";
        case BattleQueue_AllianceBattle: return "lab_alliance_battle";
        case BattleQueue_GatherResource: return "army_gathering";
        default: return "";
    }
}

// Picks the map picture by resource category; a category without a case of its own gets
// 30306_map.png.
std::string tilePicture(int resourceID) {
    switch (resourceID) {
        case objectCateID::SILVER: return "30300_map.png";
        case objectCateID::WOOD: return "30312_map.png";
        case objectCateID::STONE: return "30318_map.png";
        case objectCateID::ORE: return "30324_map.png";
        case objectCateID::GOLD: return "30331_map.png";
        default: return "30306_map.png";
    }
}

}  // namespace

// The entry and the callback are moved into members before the body runs, so showKind and
// showProgress must read data_ and not the emptied parameter.
ArmyListCell::ArmyListCell(ArmyListEntry data, std::function<void(int)> recalled)
    : LayoutView("army_cell.json"), data_(std::move(data)), recalled_(std::move(recalled)) {
    setName(fmt::format("army_{}", data_.armyInfo.armyID));
    showKind();
    showProgress();
    onClick(button("btn_recall"), [this] { recall(); });
    onClick(button("btn_army"), [this] { showArmy(); });
    onClick(button("btn_goto"), [this] { goTo(); });
    onClick(button("btn_speedup"), [this] { speedUp(); });
}

void ArmyListCell::showKind() {
    const BattleQueue_Cate cate = data_.cate;
    label("lab_title").setText(i18n(titleOf(cate)));
    const WorldPoint target = data_.target;
    const TextArgs place{{"k", target.kingdom}, {"x", target.x}, {"y", target.y}};
    // These two armies already stand on the target, so the text gives a position. A rally names
    // its battle target, and the rest name the place they are heading for.
    const bool atTile = cate == BattleQueue_BeStationed || cate == BattleQueue_GatherResource;
    label("lab_position")
        .setText(i18n(atTile                               ? "lab_pos"
                      : cate == BattleQueue_AllianceBattle ? "lab_battle_target"
                                                           : "lab_goto_pos",
                      place));
    label("lab_count").setText(i18n("lab_army_count", {{"count", data_.peopleCount}}));
    label("lab_count").setVisible(cate != BattleQueue_AllianceBattle && cate != BattleQueue_GatherResource);
    // The city record may not be there yet or at all; the label then gets an empty name.
    const auto* city = sharedMgr<OtherMgr>().GetCityData(data_.armyInfo.playerID, data_.armyInfo.cityID);
    label("lab_city").setText(i18n("lab_city_name", {{"name", city ? city->cityname() : ""}}));

    Sprite& icon = image("img_icon");
    if (cate == BattleQueue_BeStationed) {
        icon.setImage("30100_map.png");
    } else if (cate == BattleQueue_GatherResource) {
        icon.setImage(tilePicture(data_.lastResource.key));
    } else {
        icon.setImage(cate == BattleQueue_AllianceBattle ? "icon_rally.png" : "icon_back.png");
        // The homeward march shares icon_back.png with the outward ones and is told apart by the
        // mirrored picture.
        icon.setFlipX(cate == BattleQueue_BackCity);
    }
    image("img_icon_bk").setVisible(cate != BattleQueue_BeStationed && cate != BattleQueue_GatherResource);

    // Visibility is the sole gate for these actions: recall, showArmy and speedUp do not check
    // again whether the category allows them.
    button("btn_recall").setVisible(cate != BattleQueue_BackCity && cate != BattleQueue_AllianceBattle);
    button("btn_army").setVisible(cate != BattleQueue_AllianceBattle);
    button("btn_speedup").setVisible(isMoving(cate));
}

// Chooses one of three displays: none for a stationed army, a locally counted bar for a gathering
// one that has gather data, and a timed bar for the others. A gathering entry without gather data
// falls through to the timed bar.
void ArmyListCell::showProgress() {
    Node& place = widget("panel_time");
    if (data_.cate == BattleQueue_BeStationed) return widget("panel_bar").setVisible(false);
    if (data_.cate == BattleQueue_GatherResource && data_.gatherData) {
        const GatherData& gathering = *data_.gatherData;
        // A load of 400 out of 1000 at speed 300 leaves 600, which is 2 hours or 7200 seconds. The
        // lower bound of 0 covers a load above the maximum, and a speed of 0 gives 0 seconds
        // instead of a division by zero.
        const double left = std::max(0.0, static_cast<double>(gathering.maxGather) - gathering.resource);
        gatherSecondsLeft_ = gathering.gatherSpeed > 0 ? std::floor(left / gathering.gatherSpeed * hour) : 0;
        image("img_res").setVisible(true);
        image("img_res").setImage(objectIcon(data_.lastResource.key));
        label("lab_gather_time").setVisible(true);
        // The name is what refreshGathering looks the bar up by, so the two must stay the same.
        place.addChild(make<LoadingBarBase>(LoadingBarBase::Options{.size = barSize})).setName("bar_gather");
        refreshGathering();
        // The first refresh has run above, so the row is filled at once and not a second later.
        // The timer calls a method that dereferences gatherData, which is why it is started in
        // this branch alone.
        schedule(1, [this] { refreshGathering(); });
        return;
    }
    std::optional<std::string> text;
    const bool quiet = data_.cate == BattleQueue_Help || data_.cate == BattleQueue_AllianceHelp;
    if (quiet) text = "";
    // A rally whose battle has not begun gets its own wording. The lambda below keeps just this
    // pointer, which stays valid because it points at a string literal.
    const char* key = data_.cate == BattleQueue_AllianceBattle && !data_.beginBattle
                          ? "loading_battle_last_time"
                          : "loading_last_time";
    place.addChild(make<TimeLoadingBarBase>(TimeLoadingBarBase::Options{
        .timeInfo = data_.timeInfo, .text = text, .size = barSize, .wording = [key](const std::string& time) {
            return i18n(key, {{"time", time}});
        }}));
}

// Runs once from showProgress and then every second. It needs data_.gatherData to be set. The bar
// follows the load in the data, whereas the time is merely lowered by one per call and stops at 0.
void ArmyListCell::refreshGathering() {
    const GatherData& gathering = *data_.gatherData;
    auto* bar = widget("panel_time").find<LoadingBarBase>("bar_gather");
    const double gathered = std::floor(gathering.resource);
    // At least 1, so that a maximum of 0 cannot divide by zero. The text still shows the real
    // maximum. A load of 250.7 out of 1000 is floored to 250 and fills 25 percent.
    const double total = static_cast<double>(std::max<Amount>(1, gathering.maxGather));
    if (bar) {
        bar->refreshView(std::min(100.0, gathered / total * 100),
                         i18n("resource_carry_value", {{"value", gathered}, {"total", gathering.maxGather}}));
    }
    gatherSecondsLeft_ = std::max(0.0, gatherSecondsLeft_ - 1);
    label("lab_gather_time").setText(convertTimeToTimeAfterString(gatherSecondsLeft_));
}

// The request is wrapped in a lambda so that it can go out at once or be handed to the item window
// as its use callback. The item is asked for when the category needs one and the player owns none.
void ArmyListCell::recall() {
    const int armyID = data_.armyInfo.armyID;
    const auto send = [this, armyID] {
        sharedMgr<ArmyMgr>().ReqCallBackArmy(armyID);
        label("lab_gather_time").setVisible(false);
        // The callback may be empty, and calling an empty std::function would throw.
        if (recalled_) recalled_(armyID);
    };
    if (needsRecallItem(data_.cate) && ownedCount(SpecialItem::TOWN_PORTIAL) == 0) {
        openScreen(PropWindowRoute{.objID = SpecialItem::TOWN_PORTIAL, .useCallback = send});
        return;
    }
    send();
}

/// Its hero, when it has one, then its troops, or for a trade what it carries.
void ArmyListCell::showArmy() {
    const ArmyData* army = sharedMgr<ArmyMgr>().GetArmyData(data_.armyInfo.armyID);
    if (!army) return;
    MoreInfoData tables;
    // An army without a hero has no positive object id, and its window then starts directly with
    // the goods.
    if (army->GetHeroID().ObjectID > 0) {
        tables.push_back({.tbHead = {column("hero_title", 0.7), column("level", 0.3, ColumnAlign::Center)},
                          .tbData = {{objectName(army->GetHeroID().ObjectID), army->GetHeroLv()}}});
    }
    // Taken after the hero section is in place, because adding a section later could move the
    // stored ones and leave this reference dangling.
    MoreInfoSection& goods = tables.emplace_back();
    const bool trade = data_.cate == BattleQueue_Business;
    goods.tbHead = {column(trade ? "items_type_resource" : "mail_army", 0.7),
                    column("title_troop_count", 0.3, ColumnAlign::Center)};
    if (trade) {
        for (const auto& resource : army->GetResource())
            goods.tbData.push_back({objectName(resource.key()), resource.value()});
    } else {
        for (const auto& [troopID, count] : army->GetTroopList())
            goods.tbData.push_back({objectName(troopID), count});
    }
    addWidgetToCurWindow(make<MoreInformation>(i18n("title_troop_detail"), tables, WindowType::Medium),
                         DrawOrder::window);
}

void ArmyListCell::goTo() {
    // The main layer is held weakly by the stage; once it is gone there is no map to move, so the
    // click does nothing.
    const auto main = stage().mainLayer.lock();
    if (!main) return;
    // An army on the road has no fixed tile, so it is found by its queue id.
    if (isMoving(data_.cate)) {
        main->gotoArmyPos(data_.queueID);
        return popToMain();
    }
    main->gotoWorldMapPos(std::optional<WorldPoint>(data_.target));
}

void ArmyListCell::speedUp() {
    TimeInfo time = data_.timeInfo;
    // The category must be set before the route below is built, since the speed-up screen receives
    // it inside the time data.
    time->set_queuecate(static_cast<int>(QueueType::MarchQue));
    openScreen(SpeedUpRoute{.cateid = objectCateID::EXPEDITION_ITEM,
                            .title = QueueLogic::speedTitle(QueueType::MarchQue),
                            .timeInfo = time});
}

}  // namespace lantern
