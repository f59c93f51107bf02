#include "app/views/equipment/ObjectCells.h"

#include <string>

#include "app/config/equipment/CraftOdds.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/views/general/ObjectIconView.h"

namespace lantern {
namespace {

void showIcon(Node& holder, int objectID) {
    auto& icon = addCentered(holder, make<ObjectIconView>(objectID));
    icon.setScale(holder.size().width / icon.size().width);
    icon.setTouchEnabled(false);
}

void offerTap(UIPushButton& button, std::function<void()> tapped) {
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
    if (cateID == objectCateID::MATERIAL)
        grade = static_cast<int>(CraftOdds::GetColor(objectID)) - static_cast<int>(Colors::WHITE) + 1;
    label("lab_obj_level").setVisible(grade.has_value());
    if (grade) label("lab_obj_level").setText("LV." + std::to_string(*grade));
    offerTap(button("btn_object"), std::move(tapped));
}

void ObjectCell::setNameCountEnabled(bool enabled) {
    label("lab_obj_name").setVisible(enabled);
    label("lab_obj_num").setVisible(enabled);
}

void ObjectCell::fillWithPicture(const Rect& box) {
    setNameCountEnabled(false);
    const Node& picture = widget("img_object");
    setScale(box.width / picture.size().width);
    if (!parent()) return;
    const Vec2 shown = parent()->fromScreen(picture.screenBox().center());
    setPosition(position() + box.center() - shown);
}

EquipCell::EquipCell(IdPair card, std::function<void()> tapped) : LayoutView("wu_qi_huadong_2.json") {
    resetData(card);
    offerTap(button("btn_card"), std::move(tapped));
    listen(sharedMgr<EquipCardMgr>(), [this](const EquipEvent& event) {
        if (IdPair{event.ObjectID, event.PrivateID} == card_) showState();
    });
}

void EquipCell::resetData(IdPair card) {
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
    label("lab_equip_level").setText("LV." + std::to_string(item ? item->lv() : 0));
    image("img_select").setVisible(showsLevelAndWear_ && item && !item->belongList().empty());
    bool anyGem = false;
    for (int slot = 1; slot <= 3; ++slot) {
        Sprite& gem = image("img_gem_slot_" + std::to_string(slot));
        const int gemID = item && item->slot().contains(slot) ? item->slot().at(slot) : 0;
        gem.setVisible(gemID > 0);
        if (gemID > 0) gem.setImage(objectIcon(gemID));
        anyGem = anyGem || gemID > 0;
    }
    // An empty band under the card would be a frame around nothing.
    widget("img_gem_bk").setVisible(showsGems_ && anyGem);
}

void EquipCell::setGemViewEnabled(bool enabled) {
    showsGems_ = enabled;
    showState();
}

void EquipCell::setLevelEquipedEnabled(bool enabled) {
    showsLevelAndWear_ = enabled;
    label("lab_equip_level").setVisible(enabled);
    showState();
}

}  // namespace lantern
