/*
 * Draws one row of a cost screen: an icon, a line of text, and either a mark, a button or neither.
 * The setters turn their input into text and a verdict, and all of them end in show, the one place
 * that touches the shared widgets and stores the button's action. Amounts go through
 * showRequirement, which asks remedyFor for a way out only when they fall short, and the busy
 * queues go through showQueue, which adds a second panel. The button's handler is hooked up once
 * and runs whatever action the last redraw left.
 */
#include "app/views/city/ResourceCellLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/config/ItemLibClassify.h"
#include "app/config/buildingdata/BuildTerms.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/cityResources.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/share/ShareScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/palette.h"
#include "app/views/LoadingBar/JobAction.h"

namespace lantern {
namespace {

std::string iconOf(int objectID) {
    const bool isHero = ItemLibClassify::GetCateIDOID(objectID) == objectCateID::HERO;
    return objectIcon(objectID, {.prefix = isHero ? "avatar_" : ""});
}

// All buildings share one picture and all technologies another, so only the remaining IDs reach
// their own icon.
std::string levelIconOf(int objectID) {
    if (specialID::BuildingID.contains(objectID)) return "icon_building_condition.png";
    return specialID::TechnologyID.contains(objectID) ? "icon_book.png" : iconOf(objectID);
}

void goToBuilding(int buildID, int level) {
    popToMain();
    buildBuildingToLevel(buildID, level);
}

// One plan is earned by sharing and has its own screen. For the other props the shop that sells
// them is looked up, and if there is none, nothing opens.
void getProp(int propID) {
    if (propID == SpecialItem::GOLD_MINE_PLAN)
        openScreen(ShareRewardRoute{});
    else if (const auto shop = ShopLogic::GetManagerIDByPropID(propID))
        openScreen(PropGetRoute{.managerid = *shop, .title = objectName(*shop)});
}

void speedUpSoonestJob() {
    const std::vector<QueueEntry> jobs = QueueLogic::GetTimeQueue(QueueType::BuildingProQue);
    // With 300, 40 and 90 seconds left, the job with 40 is picked. An empty queue yields end(), so
    // the tap then does nothing. Each entry must carry a timeInfo, as it is read without a check.
    const auto soonest =
        std::ranges::min_element(jobs, {}, [](const QueueEntry& job) { return job.timeInfo->remaining(); });
    if (soonest != jobs.end()) openSpeedUp(soonest->timeInfo);
}

}  // namespace

ResourceCellLayer::ResourceCellLayer() : LayoutView("sheng_ji_jie_miam_huadong.json") {
    // The handler reads action_ at the time of the tap, so a redraw only has to replace that field
    // and never hooks up the button again.
    onClick(button("btn_getresource"), [this] {
        // A copy, since the action may redraw this row.
        if (const auto action = action_) action();
    });
}

void ResourceCellLayer::setReward(int objectID, Amount amount) {
    const std::string text =
        i18n("build_reward_line", {{"name", objectName(objectID)}, {"count", convertkDecimalStyle(amount)}});
    // Without a verdict or a remedy the row has the neutral colour, no mark and no button.
    show(iconOf(objectID), text, Verdict::none, {});
}

void ResourceCellLayer::setCondition(int objectID, CondAmount amount) {
    // Owned comes first: 300 of 500 puts the 300 before the slash, each half formatted by itself.
    const std::string text = convertkDecimalStyle(amount.owned) + "/" + convertkDecimalStyle(amount.needed);
    showRequirement(iconOf(objectID), text, objectID, amount);
}

void ResourceCellLayer::setBuildCondition(int objectID, CondAmount amount) {
    if (specialID::PropsID.contains(objectID)) {
        const std::string text =
            i18n("need_prop_count", {{"name", objectName(objectID)},
                                     {"count", convertkDecimalStyle(amount.owned)},
                                     {"needCount", convertkDecimalStyle(amount.needed)}});
        return showRequirement(iconOf(objectID), text, objectID, amount);
    }
    // The text names only the level needed. The level reached counts just for the verdict.
    const std::string text =
        i18n("need_building_level", {{"name", objectName(objectID)}, {"level", amount.needed}});
    showRequirement(levelIconOf(objectID), text, objectID, amount);
}

void ResourceCellLayer::setBuildQueue(const std::string& endTime) {
    showQueue("build_queue_full", endTime, {"speed_up", speedUpSoonestJob});
}

void ResourceCellLayer::setResearchQueue(const std::string& endTime) {
    // The empty remedy leaves this row with the cross, where a full build queue has a speed-up
    // button.
    showQueue("research_queue_full", endTime, {});
}

void ResourceCellLayer::setBuildQueueGet() {
    // An offer is neither met nor unmet, so this is the one row that has a button beside neutral
    // text.
    show("42013.png", i18n("build_queue_add"), Verdict::none,
         {"btn_title_getresource", [] { openScreen(BuffShopRoute{}); }});
}

// Finds the way out by the kind of ID. An ID of no listed kind gets an empty remedy, and its null
// action makes show draw the cross in place of a button.
ResourceCellLayer::Remedy ResourceCellLayer::remedyFor(int objectID, Amount needed) {
    if (specialID::BuildingID.contains(objectID))
        return {"btn_title_goto", [=] { goToBuilding(objectID, static_cast<int>(needed)); }};
    if (specialID::PropsID.contains(objectID)) return {"btn_title_getresource", [=] { getProp(objectID); }};
    if (isCityResource(objectID))
        return {"btn_title_getresource", [=] { openScreen(ResourceGetRoute{objectID}); }};
    return {};
}

void ResourceCellLayer::showRequirement(std::string_view icon, std::string text, int objectID,
                                        CondAmount amount) {
    if (amount.isMet())
        show(icon, std::move(text), Verdict::met, {});
    else
        show(icon, std::move(text), Verdict::unmet, remedyFor(objectID, amount.needed));
}

void ResourceCellLayer::showQueue(std::string_view textKey, const std::string& endTime, Remedy remedy) {
    // This must come first, since show hides the queue panel and would undo the last line here.
    show("icon_building_queue.png", "", Verdict::unmet, std::move(remedy));
    label("lab_queue").setText(i18n(textKey));
    label("lab_queue_end").setText(i18n("build_queue_endtime", {{"time", endTime}}));
    widget("panel_queue").setVisible(true);
}

void ResourceCellLayer::show(std::string_view icon, std::string text, Verdict verdict, Remedy remedy) {
    const bool isMet = verdict == Verdict::met;
    // Only the action is moved out, so captionKey can still be read below. An empty action also
    // clears that of the previous content, which a reused row would otherwise keep.
    action_ = std::move(remedy.action);

    image("img_icon").setImage(icon);
    widget("panel_queue").setVisible(false);
    label("lab_name").setText(std::move(text));
    label("lab_name")
        .setColor(verdict == Verdict::none ? palette::text
                  : isMet                  ? palette::blue
                                           : palette::red);
    image("img_yes").setImage(isMet ? "yes.png" : "no.png");
    // Mark and button exclude each other: a met row shows the tick, an unmet one shows its button
    // if it has a remedy and the cross if not.
    image("img_yes").setVisible(verdict != Verdict::none && !action_);
    button("btn_getresource").setVisible(action_ != nullptr);
    if (action_) button("btn_getresource").setButtonLabelString(i18n(remedy.captionKey));
}

}  // namespace lantern
