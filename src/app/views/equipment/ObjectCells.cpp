/*
 * Draws the cells of object and equipment grids: gems or materials with count and grade, and
 * equipment cards with level, wear mark and gems. An object cell is filled once in its
 * constructor. An equipment cell can change cards and redraws its state from the card manager,
 * both on request and when an event names its card. Its two display switches are stored and
 * applied by the same redraw, so they outlast a change of card.
 */
#include "app/views/equipment/ObjectCells.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/config/equipment/CraftOdds.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/views/general/ObjectIconView.h"
#include "engine/NineSlice.h"

namespace lantern {
namespace {

// Slots are numbered from 1 to this count, both in the card's slot map and in the layout's image
// names.
constexpr int GemSlots = 3;

void showIcon(Node& holder, int objectID) {
    auto& icon = addCentered(holder, make<ObjectIconView>(objectID));
    // Scaled by width alone: an icon 200 wide in a holder 100 wide is drawn at 0.5, whatever the
    // heights.
    icon.setScale(holder.size().width / icon.size().width);
    icon.setTouchEnabled(false);
}

void offerTap(UIPushButton& button, std::function<void()> tapped) {
    // Without a handler the button is hidden, so the cell only displays.
    button.setVisible(static_cast<bool>(tapped));
    if (!tapped) return;
    button.setSwallowsTouches(false);
    onClick(button, std::move(tapped));
}

}  // namespace

ObjectCell::ObjectCell(int cateID, IdPair id, Amount count, std::function<void()> tapped)
    : LayoutView("object_cell.json") {
    const int objectID = id.ObjectID;
    showIcon(widget("img_object"), objectID);
    label("lab_obj_name").setText(objectName(objectID));
    label("lab_obj_num").setVisible(count > 0);
    label("lab_obj_num").setText(convertkDecimalStyle(count));
    std::optional<int> grade;
    if (cateID == objectCateID::GEM) grade = lookup<EquipGemLT>().GetGemLV(objectID);
    // Counted from white as 1, so a colour two values above white is grade 3.
    if (cateID == objectCateID::MATERIAL)
        grade = static_cast<int>(CraftOdds::GetColor(objectID)) - static_cast<int>(Colors::WHITE) + 1;
    label("lab_obj_level").setVisible(grade.has_value());
    if (grade) label("lab_obj_level").setText(i18n("level_short", {{"level", *grade}}));
    offerTap(button("btn_object"), std::move(tapped));
}

void ObjectCell::setNameCountEnabled(bool enabled) {
    label("lab_obj_name").setVisible(enabled);
    label("lab_obj_num").setVisible(enabled);
}

void ObjectCell::fillWithPicture(const Rect& box) {
    setNameCountEnabled(false);
    const Node& picture = widget("img_object");
    // The scale must be set before the picture is measured on screen below. A picture 100 wide in
    // a box 50 wide gives 0.5.
    setScale(box.width / picture.size().width);
    // Without a parent there is no space to place the cell in, so only the scale takes effect;
    // call this after adding the cell.
    if (!parent()) return;
    const Vec2 shown = parent()->fromScreen(picture.screenBox().center());
    // Moves the cell by the distance from the picture's drawn centre to the box's centre, since
    // the picture need not lie at the cell's own centre.
    setPosition(position() + box.center() - shown);
}

EquipCell::EquipCell(IdPair card, std::function<void()> tapped) : LayoutView("wu_qi_huadong_2.json") {
    // The band and the step are measured before `resetData`, because `showGems` resizes the band
    // and moves the gems. Measured later, the sizes would shrink from one call to the next.
    bandBox_ = widget("img_gem_bk").boundingBox();
    gemStep_ = image("img_gem_slot_2").position().x - image("img_gem_slot_1").position().x;
    resetData(card);
    offerTap(button("btn_card"), std::move(tapped));
    listen(sharedMgr<EquipCardMgr>(), [this](const EquipEvent& event) {
        if (IdPair{event.ObjectID, event.PrivateID} == card_) showState();
    });
}

void EquipCell::resetData(IdPair card) {
    // Cards that differ only in `PrivateID` share a picture, so it is kept. The check for children
    // covers the first call, when nothing has been drawn yet.
    const bool sameDesign = card.ObjectID == card_.ObjectID && !widget("img_equip").children().empty();
    card_ = card;
    if (!sameDesign) {
        widget("img_equip").removeAllChildren();
        if (card.ObjectID != 0) showIcon(widget("img_equip"), card.ObjectID);
    }
    showState();
}

void EquipCell::showState() {
    const EquipCardItem* item = sharedMgr<EquipCardMgr>().GetEquipInfo(card_);
    label("lab_equip_level").setText(i18n("level_short", {{"level", item ? item->lv() : 0}}));
    // A card the manager doesn't know shows level 0, no wear mark and no gems.
    image("img_select").setVisible(showsLevelAndWear_ && item && !item->belongList().empty());
    std::vector<int> gems;
    for (int slot = 1; slot <= GemSlots; ++slot) {
        const int gemID = item && item->slot().contains(slot) ? item->slot().at(slot) : 0;
        // Empty slots are skipped, so gems in slots 1 and 3 become places 0 and 1.
        if (gemID > 0) gems.push_back(gemID);
    }
    showGems(gems);
}

void EquipCell::showGems(const std::vector<int>& gems) {
    // The gems that are set stand together in a band as long as they need; an empty band would be a frame
    // around nothing.
    const int setCount = static_cast<int>(gems.size());
    Node& band = widget("img_gem_bk");
    band.setVisible(showsGems_ && setCount > 0);
    // One step is taken off for each gem short of three: a band of 120 with a step of 40 is 80
    // long for two gems. The absolute value lets a layout that runs from the right shrink too.
    const Size length{bandBox_.width - std::abs(gemStep_) * (GemSlots - setCount), bandBox_.height};
    band.setSize(length);
    band.align(anchor::center, bandBox_.center());
    for (const NodePtr& layer : band.children()) {
        if (!dynamic_cast<NineSlice*>(layer.get())) continue;
        layer->setSize(length);
        layer->setPosition(length.center());
    }
    // The step runs from the right where the game reads from the right.
    const double firstOffset = -gemStep_ * (setCount - 1) / 2;
    for (int place = 0; place < GemSlots; ++place) {
        Sprite& gem = image("img_gem_slot_" + std::to_string(place + 1));
        gem.setVisible(place < setCount);
        if (place >= setCount) continue;
        gem.setImage(objectIcon(gems[place]));
        // In that band of 80, two gems stand at 20 and 60. With a step of -40 they stand at 60 and
        // 20, so the group stays centred either way.
        gem.setX(length.width / 2 + firstOffset + gemStep_ * place);
    }
}

void EquipCell::setGemViewEnabled(bool enabled) {
    showsGems_ = enabled;
    showState();
}

void EquipCell::setLevelEquipedEnabled(bool enabled) {
    showsLevelAndWear_ = enabled;
    // `showState` writes the level's text but not its visibility, so the label is switched here;
    // the wear mark follows in the redraw.
    label("lab_equip_level").setVisible(enabled);
    showState();
}

}  // namespace lantern
