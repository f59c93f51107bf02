/*
 * Fills a prize's icon from one set of parameters, and lets its owner change single parts later
 * through the same setters. setIcon stores the key that setFrame later takes the frame's picture
 * from, so it has to come first.
 */
#include "app/views/roulette/ItemIconCellLayer.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

bool isCurrency(int objectID) {
    const int cate = ItemLibClassify::GetCateIDOID(objectID);
    return cate == objectCateID::GOLD || cate == objectCateID::CHIP_COIN;
}

}  // namespace

ItemIconCellLayer::ItemIconCellLayer(const Params& params) : LayoutView("item_icon.json") {
    // Without a key nothing is set and the layout stays as it was loaded.
    if (!params.key) return;
    setIcon(*params.key);
    setFrame(params.frameVisble);
    setBkVisible();
    // Has to follow setBkVisible, because it decides on the ground too: a selected slot shows the
    // mark in place of the ground, and the reverse order would show both.
    setSelected(params.select);
    setItemValue(*params.key, params.value);
    setItemCount(params.count, params.countVisible);
    setTurnVisible(params.turnVisible);
}

void ItemIconCellLayer::setIcon(int key) {
    key_ = key;
    image("img_item").setImage(objectIcon(key, {.isBig = isCurrency(key)}));
}

void ItemIconCellLayer::setFrame(bool visible) {
    Sprite& frame = image("img_frame");
    frame.setVisible(visible);
    // A hidden frame keeps its old picture, so after a new key setFrame must be called again to
    // match it.
    if (visible) frame.setImage(ItemLibClassify::getQualityFrame(key_));
}

void ItemIconCellLayer::setBkVisible(bool visible) {
    image("img_bk").setVisible(visible);
}

void ItemIconCellLayer::setBkImage(std::string_view picture) {
    image("img_bk").setImage(picture);
}

void ItemIconCellLayer::setSelected(bool selected) {
    image("img_select").setVisible(selected);
    image("img_bk").setVisible(!selected);
}

// The text is set for other items too, but only a currency shows it.
void ItemIconCellLayer::setItemValue(int key, Amount value) {
    Label& amount = label("bmf_count");
    amount.setVisible(isCurrency(key));
    amount.setText(convertSousandToK(static_cast<double>(value)));
}

void ItemIconCellLayer::setItemCount(Amount count, bool visible) {
    Label& shown = label("lab_count");
    shown.setVisible(visible);
    shown.setText(i18n("roulette_count", {{"count", convertkDecimalStyle(count)}}));
}

void ItemIconCellLayer::setTurnVisible(bool visible) {
    image("img_turn").setVisible(visible);
}

// Any rank besides 1 and 2, 0 included, gets the plain ground.
std::string_view ItemIconCellLayer::rankGround(int rank) {
    switch (rank) {
        case 1: return "roulette_purple_bk.png";
        case 2: return "roulette_orange_bk.png";
        default: return "roulette_plain_bk.png";
    }
}

}  // namespace lantern
