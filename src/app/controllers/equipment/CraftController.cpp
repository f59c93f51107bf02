/*
 * Runs the forge around two pieces of state: slots_, the units in the places, and rows_, the bag
 * less those units. When the player moves a unit, showSlot() redraws the place, readBag() and
 * showGrid() the grid, and showMatch() the recipe, price and buttons; showGrid() draws what
 * readBag() left, so that order matters. runningJob() decides whether the places are locked, and a
 * running job fills them itself. craft() acts on the recipe_ and price_ that showMatch() stored.
 */
#include "app/controllers/equipment/CraftController.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/equipment/EquipmentEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/equipment/GridRow.h"
#include "app/views/equipment/ObjectCells.h"
#include "app/views/general/ObjectIconView.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr std::array<std::pair<Colors, const char*>, 4> Odds{{{Colors::WHITE, "lab_rate_white"},
                                                              {Colors::GREEN, "lab_rate_green"},
                                                              {Colors::BLUE, "lab_rate_blue"},
                                                              {Colors::PURPLE, "lab_rate_purple"}}};

// A job without time info, or with no time left, does not count, so the places unlock once the
// time has run out even if the job is still listed.
const MergeEquipJob* runningJob() {
    for (const auto& [timeID, job] : sharedMgr<EquipCardMgr>().equipMergeList()) {
        if (job.timeInfo && job.timeInfo->remaining() > 0) return &job;
    }
    return nullptr;
}

}  // namespace

CraftController::CraftController() : UIViewController("duanzao.json") {
    setTitle(i18n("craft"));
}

bool CraftController::isBusy() const {
    return runningJob() != nullptr;
}

void CraftController::viewDidLoad() {
    // Places are numbered from 1 in the widget names and from 0 in slots_: btn_material_3 is
    // slots_[2].
    for (int slot = 1; slot <= Slots; ++slot)
        onClick(button("btn_material_" + std::to_string(slot)), [this, slot] { takeOut(slot); });
    onClick(button("btn_clear"), [this] {
        if (!isBusy()) clearSlots(true);
    });
    onClick(button("btn_craft"), [this] { craft(false); });
    onClick(button("btn_instant_craft"), [this] { craft(true); });
    onClick(button("btn_info"), [] { openWindow<WindowWithALabel>(i18n("info_craft"), i18n("desc_craft")); });
    onClick(button("btn_recipes"), [] { openScreen(EquipRecipesRoute{}); });
    keep(followAmount(objectCateID::SILVER, [this] {
        label("lab_silver")
            .setText(convertNumberWithUnit(static_cast<double>(ownedAmount(objectCateID::SILVER))));
        showMatch();
    }));
    keep(followQueue(QueueType::EquipMergeProQue, [this] { followJob(); }));
    // The units are spent, so the places are emptied without giving back; the bag is then read
    // once for the grid.
    listen(gViewEvent(), [this](const ViewEventEnum::event_merge_equipment_success&) {
        clearSlots(false);
        readBag();
        showGrid();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_recipes& event) { pickRecipe(event.list); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { followBag(); });
    label("lab_silver")
        .setText(convertNumberWithUnit(static_cast<double>(ownedAmount(objectCateID::SILVER))));
    for (const char* side : {"img_huohua_left", "img_huohua_right"})
        startSparks(image(side));
    readBag();
    fillFromJob();
    followJob();
    showGrid();
    showMatch();
}

void CraftController::viewDidAppear() {
    // exchange() reads the flag and clears it in one step. After a pick in the recipe book the
    // places are already filled, and going on would empty them. The next appearance without a pick
    // clears them, unless a job runs.
    if (std::exchange(fromRecipes_, false)) return showGrid();
    if (isBusy()) return;
    clearSlots(false);
    readBag();
    showGrid();
    showMatch();
}

/// Sparks leap from each side of the anvil, each side bursting anew at moments of its own.
void CraftController::startSparks(Sprite& side) {
    // The layout's picture turns invisible and serves as the pattern for the new sprite's position
    // and anchor.
    side.setOpacity(0);
    auto& sparks = side.parent()->addChild(make<Sprite>(), side.zOrder() + 1);
    sparks.setName(side.name() + "_sparks");
    sparks.setAnchorPoint(side.anchorPoint());
    sparks.setPosition(side.position());
    burstLater(sparks, FirstSparkWait);
}

void CraftController::burstLater(Sprite& sparks, std::pair<int, int> wait) {
    const auto seconds = static_cast<double>(runtime().random.between(wait.first, wait.second));
    // Schedules itself again after a burst, so one call keeps a side going. Five frames of 0.2 s
    // make a loop of 1 s, which repeats until the next burst stops it; without the stop the loops
    // would pile up on the sprite.
    performWithDelay(seconds, [this, &sparks] {
        FrameAnimation burst{.secondsPerFrame = SparkFrameSeconds};
        for (int frame = 0; frame < SparkFrames; ++frame)
            burst.frames.push_back(engine().pictures().picture(fmt::format("huohua{}.png", frame)));
        sparks.stopAllActions();
        sparks.runAction(forever(animate(std::move(burst))));
        burstLater(sparks, LaterSparkWait);
    });
}

/// While no job runs, the places keep what the bag still holds; a job's units are out of the bag already.
void CraftController::followBag() {
    if (!isBusy()) dropUnowned();
    readBag();
    showGrid();
    showMatch();
}

void CraftController::dropUnowned() {
    std::map<int, Amount> left;
    for (const BagRow& row : sharedMgr<BagMgr>().GetCateInfo(objectCateID::MATERIAL))
        left[row.GoodID.ObjectID] += row.Count;
    for (int slot = 1; slot <= Slots; ++slot) {
        std::optional<int>& unit = slots_.at(static_cast<std::size_t>(slot - 1));
        // The count is compared before it is lowered. With 2 units owned and 3 placed, the places
        // see 2, 1 and 0, so the third is emptied. A material missing from the bag starts at 0 and
        // loses its first place already.
        if (!unit || left[*unit]-- > 0) continue;
        unit.reset();
        showSlot(slot);
    }
}

/// What the bag holds, less the units in the places.
void CraftController::readBag() {
    rows_ = sharedMgr<BagMgr>().GetCateInfo(objectCateID::MATERIAL);
    if (isBusy()) return;
    for (const int unit : slotted()) {
        const auto row =
            std::ranges::find(rows_, unit, [](const BagRow& each) { return each.GoodID.ObjectID; });
        if (row != rows_.end()) --row->Count;
    }
    // With 1 unit owned and placed, the count falls to 0 and the cell disappears. This is what
    // limits putIn(), which does not check the bag itself.
    std::erase_if(rows_, [](const BagRow& row) { return row.Count <= 0; });
}

void CraftController::showGrid() {
    std::vector<NodePtr> cells;
    for (const BagRow& row : rows_) {
        const int id = row.GoodID.ObjectID;
        // The callback captures the id by value and not the row, because readBag() replaces rows_.
        auto cell =
            make<ObjectCell>(objectCateID::MATERIAL, row.GoodID, row.Count, [this, id] { putIn(id); });
        cell->setName("material_" + std::to_string(id));
        cells.push_back(std::move(cell));
    }
    fillGrid(list("scroll_material"), std::move(cells));
}

void CraftController::putIn(int materialID) {
    if (isBusy()) return;
    // The first free place is taken, so a gap left by takeOut() is filled before later ones. With
    // four units placed the tap does nothing.
    const auto empty = std::ranges::find_if(slots_, [](const std::optional<int>& slot) { return !slot; });
    if (empty == slots_.end()) return;
    *empty = materialID;
    showSlot(static_cast<int>(empty - slots_.begin()) + 1);
    readBag();
    showGrid();
    showMatch();
}

void CraftController::takeOut(int slot) {
    if (isBusy()) return;
    slots_.at(static_cast<std::size_t>(slot - 1)).reset();
    showSlot(slot);
    readBag();
    showGrid();
    showMatch();
}

// The places are emptied either way. giveBack decides whether the bag and the grid follow here; a
// caller that passes false reads and draws them itself afterwards.
void CraftController::clearSlots(bool giveBack) {
    slots_.fill(std::nullopt);
    for (int slot = 1; slot <= Slots; ++slot)
        showSlot(slot);
    if (giveBack) {
        readBag();
        showGrid();
    }
    showMatch();
}

void CraftController::showSlot(int slot) {
    // Only the icon goes: the button's own pictures stay.
    UIPushButton& place = button("btn_material_" + std::to_string(slot));
    // The old icon goes first, since a place may be redrawn with another unit and would otherwise
    // carry two.
    if (Node* shown = place.find<Node>("slot_icon")) shown->removeSelf();
    const std::optional<int> unit = slots_.at(static_cast<std::size_t>(slot - 1));
    place.setVisible(unit.has_value());
    if (!unit) return;
    auto& icon = addCentered(place, make<ObjectIconView>(*unit));
    icon.setName("slot_icon");
    icon.setScale(0.7);
    // Taps are meant for the button beneath, whose click takes the unit out.
    icon.setTouchEnabled(false);
}

// Keeps the order of the places and repeated units, and skips empty places: 7, none, 7, 9 gives 7,
// 7, 9.
std::vector<int> CraftController::slotted() const {
    std::vector<int> units;
    for (const std::optional<int>& unit : slots_) {
        if (unit) units.push_back(*unit);
    }
    return units;
}

// Starts from the state without a recipe and fills it in when the units match one, so the early
// return leaves nothing of the last match on show. recipe_ is reset too, which makes craft() do
// nothing.
void CraftController::showMatch() {
    recipe_.reset();
    label("lab_cost_gold").setText("0");
    label("lab_cost_silver").setText("0");
    label("lab_equip_name").setText("");
    image("img_craft_equip").setVisible(false);
    for (const auto& [color, name] : Odds)
        label(name).setText("0%");
    button("btn_craft").setButtonEnabled(false);
    button("btn_instant_craft").setButtonEnabled(false);
    button("btn_clear").setButtonEnabled(!isBusy() && !slotted().empty());
    widget("panel_craft_time").setVisible(false);
    // Depends on bar_, so followJob() sets or clears the bar before it calls this.
    widget("lizi01").setVisible(bar_ != nullptr);
    pointTutorialAt(false);

    const std::optional<RecipeMatch> match = EquipGemLogic::GetEquipIDByMList(slotted());
    if (!match) return;
    recipe_ = match->equipID;
    const MergeCheck check = EquipGemLogic::CheckMergeCond(match->equipID);
    const bool busy = isBusy();
    label("lab_craft_time")
        .setText(getTimeStringBySeconds(static_cast<double>(EquipGemLogic::GetMergeTime(*recipe_))));
    widget("panel_craft_time").setVisible(!busy);
    const Amount silver = valueOf(check.MergeCond, objectCateID::SILVER).needed;
    // Silver is the one payment checked here. Gold is left to craft(), so the instant button stays
    // enabled with too little gold and leads to the payment screen.
    const bool canPay = ownedAmount(objectCateID::SILVER) >= silver;
    button("btn_craft").setButtonEnabled(!busy && canPay);
    button("btn_instant_craft").setButtonEnabled(!busy && canPay);
    pointTutorialAt(!busy && canPay);
    price_ = check.InstantCraft;
    label("lab_cost_gold").setText(convertkDecimalStyle(price_));
    label("lab_cost_silver").setText(convertkDecimalStyle(silver));
    image("img_craft_equip").setVisible(true);
    image("img_craft_equip").setImage(objectIcon(*recipe_));
    label("lab_equip_name").setText(objectName(*recipe_));
    // A colour that the match does not list shows as 0%.
    for (const auto& [color, name] : Odds)
        label(name).setText(convertPercent(match->rate.contains(color) ? match->rate.at(color) : 0));
}

/// The tutorial points at crafting once the slots hold a recipe that can be made now, and at the recipe book
/// until then.
void CraftController::pointTutorialAt(bool canCraft) {
    openScreen(GuidePointerRoute{
        .guide = guideID::op_MergeEquip, .widget = weak(button("btn_craft")), .needHide = !canCraft});
    openScreen(GuidePointerRoute{
        .guide = guideID::op_MergeEquip, .widget = weak(button("btn_recipes")), .needHide = canCraft});
}

void CraftController::craft(bool instant) {
    if (!recipe_) return;
    // The gold is compared with the price last shown. With 50 owned and a price of 80 the payment
    // screen opens and no merge is sent.
    if (instant && ownedGold() < price_) {
        openScreen(FirstPayRoute{});
        return;
    }
    const MergeCheck check = EquipGemLogic::CheckMergeCond(*recipe_);
    if (check.met) {
        WaitingView::startWaiting(button(instant ? "btn_instant_craft" : "btn_craft"));
        sharedMgr<EquipCardMgr>().MergeEquip(*recipe_, instant, slotted());
        return;
    }
    const CondAmount level = valueOf(check.MergeCond, objectCateID::HERO_LV);
    if (level.owned < level.needed)
        openWindow<SimpleWindow>({.title = i18n("tip_error_title"), .content = i18n("tip_errdefine_351")});
}

/// The bar of the running job, which holds the places while it lasts.
void CraftController::followJob() {
    const MergeEquipJob* job = runningJob();
    Node& holder = widget("panel_craft_bar");
    holder.setVisible(job != nullptr);
    button("btn_craft").setVisible(job == nullptr);
    button("btn_instant_craft").setVisible(job == nullptr);
    if (!job) {
        // exchange() empties bar_ before the node is removed, so no pointer to it stays behind and
        // showMatch() sees that the job is over.
        if (bar_) std::exchange(bar_, nullptr)->removeSelf();
        return showMatch();
    }
    if (bar_) {
        bar_->refreshView(job->timeInfo);
    } else {
        const TimeLoadingBarBase::Options options{.timeInfo = job->timeInfo, .size = holder.size()};
        bar_ = &addCentered(holder, make<TimeLBSpeedUpAndCancelView>(options));
        bar_->setCancelTip(i18n("cancel_craft_tip"));
    }
    fillFromJob();
    showMatch();
}

void CraftController::fillFromJob() {
    const MergeEquipJob* job = runningJob();
    if (!job) return;
    // Cleared first so that a job of 2 units leaves places 3 and 4 empty; a list longer than Slots
    // is cut to 4.
    slots_.fill(std::nullopt);
    for (std::size_t unit = 0; unit < std::min<std::size_t>(job->item.size(), Slots); ++unit)
        slots_.at(unit) = job->item[unit];
    for (int slot = 1; slot <= Slots; ++slot)
        showSlot(slot);
}

/// A recipe picked in the book fills the places with its units, top first.
void CraftController::pickRecipe(const std::vector<int>& units) {
    if (isBusy()) return;
    // Tells viewDidAppear() to keep the places. The grid is drawn there and not here, from the
    // rows_ that readBag() prepares below.
    fromRecipes_ = true;
    slots_.fill(std::nullopt);
    for (std::size_t unit = 0; unit < std::min<std::size_t>(units.size(), Slots); ++unit)
        slots_.at(unit) = units[unit];
    for (int slot = 1; slot <= Slots; ++slot)
        showSlot(slot);
    readBag();
    showMatch();
}

}  // namespace lantern
