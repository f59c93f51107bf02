/*
 * Fills a row loaded from a layout and resizes it to what it shows. Binding starts with showTexts,
 * directly or through showObject, which puts the row back to its plain state; the offers then
 * reveal buttons and showContents adds height. The measures taken at construction stay the base of
 * all later placing, so a row can be bound again and again without drifting.
 */
#include "app/views/item/ItemRow.h"

#include <fmt/core.h>
#include <ranges>
#include <utility>

#include "app/config/ItemLibClassify.h"
#include "app/config/shop/ShopLT.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/buttons.h"
#include "app/util/view/input.h"
#include "app/views/general/SingleCell.h"
#include "app/views/item/itemCounts.h"

namespace lantern {

namespace {

constexpr double buttonGap = 10;
constexpr double contentGap = 2;
constexpr double contentFoot = 10;

/// A shop's good has no quality but that of what it sells.
int itemBehind(int objectID) {
    const ShopLT& shops = lookup<ShopLT>();
    const std::optional<int> shop = shops.shopOf(objectID);
    // The object itself is the answer when it is no good, its row is not found or the row yields
    // nothing. Of several results only the first counts.
    const ShopRow* good = shop ? shops.find(*shop, objectID) : nullptr;
    return good && !good->Result.empty() ? good->Result.front().key : objectID;
}

}  // namespace

// Size and button place are read here, before anything grows or moves. The handlers call virtual
// methods, so a derived row decides what a press does.
ItemRow::ItemRow()
    : LayoutView("shang_dian_huadong.json"), plainSize_(size()), usePlace_(button("btn_use").position()) {
    onClick(button("btn_use"), [this] { btnUseCheck(); });
    onClick(button("btn_buy"), [this] { btnBuyCheck(); });
}

void ItemRow::showObject(int objectID) {
    // Texts and icon come from the object's own number, but the frame from the item that a good
    // sells.
    showTexts(objectName(objectID), objectDescription(objectID), objectIcon(objectID),
              ItemLibClassify::getQualityFrame(itemBehind(objectID)));
    // Must follow showTexts, which clears the name.
    setName(fmt::format("row_{}", objectID));
}

// Resets all that an earlier binding may have left: name, count, buttons and the height added by
// contents.
void ItemRow::showTexts(std::string name, std::string description, std::string_view icon,
                        std::string_view frame) {
    setName({});
    setHeading(std::move(name));
    label("lab_detail").setText(std::move(description));
    image("img_icon").setImage(icon);
    image("img_bg").setImage(frame);
    label("lab_own").setVisible(false);
    withdrawOffers();
    showContents({});
}

void ItemRow::setHeading(std::string name) {
    label("lab_desc").setText(std::move(name));
}

void ItemRow::showOwned(Amount count) {
    showOwnedCount(label("lab_own"), count);
}

void ItemRow::showContents(const Yields& contents) {
    Node& panel = widget("panel_contents");
    panel.removeAllChildren();
    // Counts all contents, also those that are not certain and get skipped below.
    if (contents.size() <= 1) return setContentsHeight(0);

    double height = 0;
    // Lines are stacked from the bottom up, so going backwards leaves the first content on top.
    for (const Yield& content : contents | std::views::reverse) {
        if (content.rate != 1) continue;
        // The child count is taken before the new line joins, so the lowest line has the
        // background, the next has none, and so on.
        auto& line = panel.add<SingleCell>(SingleCell::Data{.objID = content.key,
                                                            .desc = objectName(content.key),
                                                            .num = convertkDecimalStyle(content.value),
                                                            .isBK = panel.children().size() % 2 == 0});
        line.setPosition({(plainSize_.width - line.size().width) / 2, contentFoot + height});
        height += line.size().height + contentGap;
    }
    // When nothing inside is certain, the foot is left out too and the row stays plain.
    setContentsHeight(height > 0 ? contentFoot + height : 0);
}

// Sets tone and text each time, since offerFree or a derived row may have changed them on this
// same button.
UIPushButton& ItemRow::offerUse(bool enabled) {
    UIPushButton& useButton = button("btn_use");
    useButton.setVisible(true);
    useButton.setButtonEnabled(enabled);
    setTone(useButton, "green");
    useButton.setButtonLabelString(i18n("items_lab_use"));
    arrangeButtons();
    return useButton;
}

UIPushButton& ItemRow::offerFree() {
    // offerUse comes first because it sets the green tone and usual text that are replaced here.
    UIPushButton& freeButton = offerUse();
    setTone(freeButton, "purple");
    freeButton.setButtonLabelString(i18n("btn_title_free"));
    return freeButton;
}

UIPushButton& ItemRow::offerBuy(Amount price) {
    UIPushButton& buyButton = button("btn_buy");
    buyButton.setVisible(true);
    buyButton.setButtonEnabled(true);
    buyButton.setButtonLabelString(convertkDecimalStyle(price));
    arrangeButtons();
    return buyButton;
}

UIPushButton& ItemRow::offerBuyAndUse(Amount price) {
    // Stays visible until withdrawOffers hides it, so a plain offerBuy after a reset shows no such
    // label.
    label("lab_buy").setVisible(true);
    return offerBuy(price);
}

void ItemRow::withdrawOffers() {
    for (const std::string_view name : {"btn_use", "btn_buy", "lab_buy"})
        widget(name).setVisible(false);
}

// Both offers call this, so their order does not matter. It reckons from the stored place, not the
// present one, so repeated calls do not push the button further: beside a purchase button 150 wide
// it always stands 160 to the left.
void ItemRow::arrangeButtons() {
    const UIPushButton& buyButton = button("btn_buy");
    const double taken = buyButton.isVisible() ? buyButton.size().width + buttonGap : 0;
    button("btn_use").setX(usePlace_.x - taken);
}

// The room is made at the bottom: the main panel is lifted by the added height and the card is
// stretched over the whole row. A height of 0 restores the plain row.
void ItemRow::setContentsHeight(double height) {
    setSize({plainSize_.width, plainSize_.height + height});
    widget("panel_main").setY(height);
    image("img_card").setSize(size());
    image("img_card").setPosition(size().center());
}

}  // namespace lantern
