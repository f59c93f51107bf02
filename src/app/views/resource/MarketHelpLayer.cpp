/*
 * Turns five slider positions into a taxed shipment and sends it as a trade march. A move goes
 * through sliderMoved, which fixes that resource's count, and then setHelpCount, which works out
 * the tax, the labels, the limit flag and the state of the send button. The counts in resources_
 * are what the methods share: total() sums them and send() ships them. A change in the owned
 * amounts goes through refreshResource instead, which alters only what a full slider stands for.
 */
#include "app/views/resource/MarketHelpLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/march/BattleLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/march/ArmyMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

// Without a current city the level is 0. The constructor looks up the terms with this level and
// uses default ones if there are none for it.
int marketLevel() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuildingLevel(Build_Cate::Build_Market).lv : 0;
}

std::string shortAmount(Amount amount) {
    return convertNumberWithUnit(static_cast<double>(amount));
}

}  // namespace

MarketHelpLayer::MarketHelpLayer(int helpPlayerID, WorldPoint point)
    : LayoutView("lian_meng_zi_yuan.json"),
      helpPlayerID_(helpPlayerID),
      point_(point),
      market_(MarketTerms::of(lookup<BuildLT>(), marketLevel()).value_or(MarketTerms{})),
      resources_{{{.id = objectCateID::STONE, .name = "stone"},
                  {.id = objectCateID::WOOD, .name = "wood"},
                  {.id = objectCateID::ORE, .name = "ore"},
                  {.id = objectCateID::FOOD, .name = "food"},
                  {.id = objectCateID::SILVER, .name = "silver"}}} {
    setName("MarketHelpLayer");
    for (Resource& resource : resources_) {
        // The callback keeps a reference into resources_, so the entries must stay where they are
        // while the sliders can still report.
        slider(fmt::format("slider_{}", resource.name)).onSliderValueChanged([this, &resource](double value) {
            sliderMoved(resource, value);
        });
        keep(followAmount(resource.id, [this] { refreshResource(); }));
    }
    onClick(button("btn_help"), [this] { send(); });
    refreshResource();
    // The percentage goes in as a fraction, so 5 becomes 0.05. The cast comes before the division
    // so that the fraction is not cut to 0.
    label("lab_tax").setText(convertPercent(static_cast<double>(market_.taxPercent) / 100));
    label("lab_tax_count").setText("0");
    label("lab_help_count").setText(fmt::format("0/{}", shortAmount(market_.helpCapacity)));
    label("lab_help_time")
        .setText(getTimeStringBySeconds(
            BattleLogic::GetMoveTime(std::nullopt, point_, BattleQueue_Cate::BattleQueue_Business)));
    // Worked out once, here, and needed before showSendable reads it.
    reachable_ = BattleLogic::CheckMoveTime(point_, BattleQueue_Cate::BattleQueue_Business);
    showSendable();
}

/// A shipment needs a city within a trade march's reach and something to carry.
void MarketHelpLayer::showSendable() {
    button("btn_help").setButtonEnabled(reachable_ && total() > 0);
}

/// The counts stay as they are; a count changes only when its slider moves.
void MarketHelpLayer::refreshResource() {
    const Amount limit = market_.sendLimit();
    for (Resource& resource : resources_) {
        const Amount owned = ownedAmount(resource.id);
        label(fmt::format("lab_{}_count", resource.name)).setText(shortAmount(owned));
        // With 500 owned and a limit of 300 a full slider stands for 300. The other four sliders
        // are not considered here; sliderMoved takes them into account.
        resource.most = std::min(owned, limit);
    }
}

/// At the limit a slider can only move down. A move past the room left snaps back to it, and the count is the
/// room itself, so no rounding can add one.
void MarketHelpLayer::sliderMoved(Resource& resource, double value) {
    UISlider& bar = slider(fmt::format("slider_{}", resource.name));
    if (isMaxCount_ && value > resource.percent) {
        bar.setSliderValue(resource.percent);
        return;
    }
    resource.percent = value;
    // With nothing to send the count is 0 at any position, and the division by most further down
    // is not reached.
    if (resource.most <= 0) {
        resource.count = 0;
    } else {
        // The total still holds this slider's old count, so that is taken out first. With a limit
        // of 1000 and 700 on the others the room is 300. If most is 500, a move to 80 wants 400,
        // gets 300, and the slider goes back to 60.
        const Amount room = market_.sendLimit() - (total() - resource.count);
        // Rounding up makes the smallest move count: 1 percent of 50 is 0.5 and gives 1.
        const Amount wanted =
            static_cast<Amount>(std::ceil(value / 100 * static_cast<double>(resource.most)));
        resource.count = std::min(wanted, room);
        if (wanted > room) {
            resource.percent = static_cast<double>(room) * 100 / static_cast<double>(resource.most);
            bar.setSliderValue(resource.percent);
        }
    }
    label(fmt::format("lab_{}_help", resource.name)).setText(shortAmount(resource.count));
    setHelpCount();
}

Amount MarketHelpLayer::total() const {
    Amount sum = 0;
    for (const Resource& resource : resources_)
        sum += resource.count;
    return sum;
}

// Must follow every change of a count. The help label shows what is left after tax, while the
// limit flag compares the sum before tax: if the tax on 1000 is 100, the label shows 900 and the
// flag is checked with 1000.
void MarketHelpLayer::setHelpCount() {
    const Amount sum = total();
    const Amount tax = market_.taxOn(sum);
    label("lab_tax_count").setText(shortAmount(tax));
    label("lab_help_count")
        .setText(fmt::format("{}/{}", shortAmount(sum - tax), shortAmount(market_.helpCapacity)));
    isMaxCount_ = market_.sendLimit() <= sum;
    showSendable();
}

/// What leaves the city, tax included, with all five named. The stack closes whatever the answer.
void MarketHelpLayer::send() {
    // The button is disabled at a total of 0 already; this keeps an empty march from being
    // requested on any other path.
    if (total() == 0) return;
    Amounts cargo;
    for (const Resource& resource : resources_)
        cargo[resource.id] = resource.count;
    sharedMgr<ArmyMgr>().ReqBusiness(point_, helpPlayerID_, cargo, BattleQueue_Cate::BattleQueue_Business);
    popToMain();
}

}  // namespace lantern
