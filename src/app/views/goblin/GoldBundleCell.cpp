/*
 * Draws a bundle whose height depends on its contents and sends its purchase. refreshView stores
 * the good and the shop's managerID, fills both prices, sets the button and ends in showContents,
 * which rebuilds the lines and resizes the card. Subclasses supply just the picture of a line. buy
 * uses the stored values, so it must follow a refreshView.
 */
#include "app/views/goblin/GoldBundleCell.h"

#include "app/controllers/general/WaitingView.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListViewItem.h"

namespace lantern {
namespace {

constexpr double lineGap = 4;
constexpr double contentsFoot = 10;

/// "x12,000".
std::string amountText(Amount amount) {
    return "x" + convertkDecimalStyle(amount);
}

// Owning exactly the price is enough.
bool canPay(const tutorial::SingleDataPB& price) {
    return ownedAmount(price.key()) >= price.value();
}

}  // namespace

// plainSize_ is the layout's size before any contents. Later heights start from it, so repeated
// refreshes do not add up.
GoldBundleCell::GoldBundleCell() : LayoutView("exchange_shop_gold_cell.json"), plainSize_(size()) {
    onClick(button("btn_exchange"), [this] { buy(); });
}

void GoldBundleCell::refreshView(const ShopGood& good, int managerID) {
    good_ = good;
    managerID_ = managerID;
    setName(fmt::format("good_{}", good.shopid()));
    const tutorial::SingleDataPB* price = good.cond().empty() ? nullptr : &good.cond(0);
    showPrice("lab_result", "img_price", price);
    showPrice("lab_num", "img_former", good.oldcond().empty() ? nullptr : &good.oldcond(0));
    const int left = purchasesLeft(good);
    label("lab_count").setText(i18n("exchange_count", {{"count", left}}));
    const bool isComplete = price && !good.result().empty();
    // isComplete comes first because it proves price is not null before canPay reads it.
    button("btn_exchange").setButtonEnabled(isComplete && left > 0 && canPay(*price));
    showContents();
}

// A null price hides the icon and the amount; a later one shows them again. The colour is judged
// for each price alone, so the former price can be red while the current one is not.
void GoldBundleCell::showPrice(std::string_view amountLabel, std::string_view iconName,
                               const tutorial::SingleDataPB* price) {
    Label& amount = label(amountLabel);
    image(iconName).setVisible(price != nullptr);
    amount.setVisible(price != nullptr);
    if (!price) return;
    image(iconName).setImage(objectIcon(price->key()));
    amount.setText(amountText(price->value()));
    amount.setColor(canPay(*price) ? palette::text : palette::red);
}

void GoldBundleCell::showContents() {
    Node& contents = widget("panel_contents");
    contents.removeAllChildren();
    // The pointers serve just this pass; the lines belong to the contents panel and go at its next
    // removeAllChildren.
    std::vector<LayoutView*> lines;
    for (const tutorial::SingleDataPB& content : good_.result()) {
        auto& line = contents.add<LayoutView>("ren_wu_huadong_2.json");
        showContentIcon(line, content.key());
        line.label("lab_name")
            .setText(objectName(content.key()) +
                     i18n("task_reward_item", {{"value", convertkDecimalStyle(content.value())}}));
        lines.push_back(&line);
    }
    // The first line lies at the top, under the price.
    double height = lines.empty() ? 0 : contentsFoot;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        (*line)->setPosition({(plainSize_.width - (*line)->size().width) / 2, height});
        height += (*line)->size().height + lineGap;
    }
    // The row grows by the height of the lines, and the price panel moves up by the same amount to
    // make room below it. With no contents the row keeps its plain size.
    setSize({plainSize_.width, plainSize_.height + height});
    widget("exchange_panel").setY(height);
    image("img_card").setSize(size());
    image("img_card").setPosition(size().center());
    // A list item around the row must follow its new height, so this comes after setSize.
    if (UIListViewItem* item = UIListViewItem::of(*this)) item->fitContent();
}

void GoldBundleCell::buy() {
    // A row that was never filled has no id to buy.
    if (!good_.has_shopid()) return;
    WaitingView::startWaiting(button("btn_exchange"));
    sharedMgr<ShopMgr>().BuyInShop(managerID_, good_.shopid(), 1);
}

}  // namespace lantern
