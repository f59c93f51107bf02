/*
 * Lays out the hub's rows and keeps the shop rows in step with ShopMgr. setUp wires the taps, does
 * a first layout, subscribes to shop events and then draws each shop's state. An event refreshes
 * the row with the same managerID; for a revenge shop that includes a new layout through initdata.
 * An open shop's row holds a repeating ticket that rewrites its time until closeRow cancels it.
 */
#include "app/views/goblin/GoblinListLayer.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/goblin/ExchangeShopController.h"
#include "app/controllers/goblin/RevengeShopController.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/controllers/roulette/RouletteScreens.h"
#include "app/models/shop/ShopEvents.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UIListViewItem.h"

namespace lantern {
namespace {

using namespace objectCateID;

/// A shop with no more than this left has no row.
constexpr Amount closingSeconds = 1;
constexpr double rowHeight = 140;
constexpr double rowX = 0;

std::string timeText(Amount seconds) {
    return i18n("goblin_shop_time", {{"time", getTimeStringBySeconds(static_cast<double>(seconds))}});
}

}  // namespace

// The exchange shop must stay first, because refreshGoblinShopState takes rows_.front().
GoblinListLayer::GoblinListLayer()
    : LayoutView("goblinshop.json"),
      rows_{{{GOBLIN_SHOP_ITEM, "panl_shop", "lab_time"},
             {PVPLOST_SHOP_ITEM, "panl_shop_pvplost", "lab_time_pvplost"},
             {HERO_DEATH_SHOP_ITEM, "panl_shop_hero_death", "lab_time_hero_death"},
             {TROOP_DEATH_SHOP_ITEM, "panl_shop_troop_death", "lab_time_troop_death"}}} {}

void GoblinListLayer::setUp() {
    for (ShopRow& row : rows_) {
        if (row.managerID != GOBLIN_SHOP_ITEM) widget(row.panel).setVisible(false);
        // The handler keeps a reference into rows_, a member array whose elements stay in place.
        // Whether the row may open is asked at the tap, since its shop can close after the wiring.
        addWidgetTouchEventListener(widget(row.panel), [this, &row] {
            if (!isTappable(row)) return;
            if (row.managerID == GOBLIN_SHOP_ITEM)
                pushScreen<ExchangeShopController>(row.managerID);
            else
                pushScreen<RevengeShopController>(row.managerID);
        });
    }
    addWidgetTouchEventListener(widget("panl_daily"), [] { openScreen(BonusRoute{}); });
    addWidgetTouchEventListener(widget("panl_bet"), [] { openScreen(RouletteRoute{}); });
    // The panels let touches through to the views beneath them.
    for (const std::string_view panel : {"panl_daily", "panl_bet", "panl_shop", "panl_shop_pvplost",
                                         "panl_shop_hero_death", "panl_shop_troop_death"})
        widget(panel).setSwallowsTouches(false);

    initdata();
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) { onShopEvent(event); });
    refreshGoblinShopState();
    // Beyond the layout already done, this starts the countdowns of the revenge shops that are
    // open.
    for (ShopRow& row : rows_)
        if (row.managerID != GOBLIN_SHOP_ITEM) refreshRevengeShopState(row);
}

void GoblinListLayer::onShopEvent(const ShopEvent& event) {
    for (ShopRow& row : rows_) {
        if (row.managerID != event.managerID) continue;
        if (row.managerID == GOBLIN_SHOP_ITEM)
            refreshGoblinShopState();
        else
            refreshRevengeShopState(row);
    }
}

// A shop that is open with exactly 1 second left already counts as unavailable; with 2 it is still
// available.
bool GoblinListLayer::isAvailable(int managerID) {
    const ShopMgr& shops = sharedMgr<ShopMgr>();
    return shops.GetShopOpen(managerID) && shops.GetShopOpenLastTime(managerID) > closingSeconds;
}

/// A closed exchange shop keeps its row, which then opens nothing.
bool GoblinListLayer::isTappable(const ShopRow& row) {
    // refreshGoblinShopState and closeRow show this label just while the shop is open, so it
    // serves as the open flag.
    if (row.managerID == GOBLIN_SHOP_ITEM) return label("lab_desc_shop").isVisible();
    return widget(row.panel).isVisible();
}

// Collects the visible panels in screen order, revenge shops first, and gives each the next slot
// down. The exchange panel is left out of the availability test because it is added below in any
// case.
void GoblinListLayer::initdata() {
    std::vector<std::string_view> shown;
    for (const ShopRow& row : rows_) {
        const bool available = row.managerID != GOBLIN_SHOP_ITEM && isAvailable(row.managerID);
        if (row.managerID != GOBLIN_SHOP_ITEM) widget(row.panel).setVisible(available);
        if (available) shown.push_back(row.panel);
    }
    // Must be compared before the three fixed rows are added. If all the revenge shops are open,
    // the rows start one slot higher, at 900 instead of 750.
    const bool allRevengeShops = shown.size() == ShopMgr::getRevengeShopidList().size();
    shown.insert(shown.end(), {"panl_daily", "panl_bet", "panl_shop"});

    const double top = firstSlot + (allRevengeShops ? slotStep : 0);
    double y = top;
    for (const std::string_view panel : shown) {
        widget(panel).setPosition({rowX, y});
        y -= slotStep;
    }
    // The rows keep their slots; only the part of the layer that holds them is shown.
    const double lowest = y + slotStep;
    // With one of several revenge shops open, four rows lie at 750, 600, 450 and 300. lowest is
    // 300, so the slots move down by 300 and the layer is 750 + 140 - 300 = 590 high.
    Node& slots = widget("panel_rows");
    slots.setY(-lowest);
    setSize({size().width, top + rowHeight - lowest});
    slots.setSize({size().width, top + rowHeight});
    // Inside a list, the item around this layer has to take on the new height; outside one there
    // is no item to tell.
    if (UIListViewItem* item = UIListViewItem::of(*this)) item->fitContent();
}

// Switches between the closed label and the description with its time. A running countdown is left
// alone, because it reads the remaining time from ShopMgr at each tick and so picks up a changed
// one.
void GoblinListLayer::refreshGoblinShopState() {
    ShopRow& row = rows_.front();
    const bool open = sharedMgr<ShopMgr>().GetShopOpen(row.managerID);
    label("lab_close").setVisible(!open);
    label("lab_desc_shop").setVisible(open);
    label(row.countdownLabel).setVisible(open);
    if (open && !row.countdown.active())
        startCountdown(row);
    else if (!open)
        row.countdown.cancel();
}

void GoblinListLayer::refreshRevengeShopState(ShopRow& row) {
    const bool open = sharedMgr<ShopMgr>().GetShopOpen(row.managerID);
    // One shop that opens or closes moves the other rows, so all of them are laid out again.
    initdata();
    if (open && !row.countdown.active())
        startCountdown(row);
    else if (!open)
        row.countdown.cancel();
}

void GoblinListLayer::startCountdown(ShopRow& row) {
    // Shows the time at once instead of leaving the label stale until the first tick.
    showRemaining(row);
    row.countdown = every(1, [this, &row] { showRemaining(row); });
}

void GoblinListLayer::showRemaining(ShopRow& row) {
    const Amount left = sharedMgr<ShopMgr>().GetShopOpenLastTime(row.managerID);
    // The time can be past its end at a tick; the label then stops at zero and the row closes.
    label(row.countdownLabel).setText(timeText(std::max<Amount>(left, 0)));
    if (left <= 0) closeRow(row);
}

// Ends a row whose time ran out without waiting for an event. The exchange row changes to its
// closed look, while a revenge row hides and the layout stays as it is.
void GoblinListLayer::closeRow(ShopRow& row) {
    row.countdown.cancel();
    if (row.managerID != GOBLIN_SHOP_ITEM) return widget(row.panel).setVisible(false);
    label("lab_close").setVisible(true);
    label("lab_desc_shop").setVisible(false);
    label(row.countdownLabel).setVisible(false);
}

}  // namespace lantern
