/*
 * Runs the three screens through which gems go into and come out of one equipment card. A tap on a
 * socket of the first screen opens the gem picker when the socket is empty, or the list of removal
 * ways when it holds a gem. Both are told the card and the slot, and the picker sends its choice
 * to EquipCardMgr itself. Nothing is handed back to the first screen: it draws its sockets and
 * bonuses again when an EquipEvent names its card, while the other two follow the bag.
 */
#include "app/controllers/equipment/SettingGemsViewController.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/Sound.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/util/view/sounds.h"
#include "app/views/WindowView/SimpleObjInfoWindow.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/equipment/EquipCompareCellLayer.h"
#include "app/views/equipment/GemToolCell.h"
#include "app/views/equipment/GridRow.h"
#include "app/views/equipment/ObjectCells.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// Slots count from 1, not 0, and the number is also the ending of the layout's names, so slot 2
// uses "btn_2", "panel_gem_2" and "img_slot_2".
constexpr int GemSlots = 3;

/// The removal goods of the general shop, by way, the free one first.
constexpr std::array<std::pair<int, GemDown_Cate>, 4> Ways{{{0, GemDown_Cate::Down_Normal},
                                                            {120024, GemDown_Cate::Down_Primary},
                                                            {120025, GemDown_Cate::Down_Middle},
                                                            {120026, GemDown_Cate::Down_High}}};

// The card is looked up at each use and no pointer to it is kept. The result can be null, so
// callers have to test it.
const EquipCardItem* cardOf(IdPair card) {
    return sharedMgr<EquipCardMgr>().GetEquipInfo(card);
}

// 0 stands for an empty slot and for a card that is not found, so callers need a single test.
int gemIn(IdPair card, int slot) {
    const EquipCardItem* item = cardOf(card);
    return item && item->slot().contains(slot) ? item->slot().at(slot) : 0;
}

/// The three tools' rows, and the free one, as every list of items has them.
class GemWayRow : public GemToolCell {
public:
    explicit GemWayRow(const GemItemInfo& info) { setData(info); }
};

}  // namespace

SettingGemsViewController::SettingGemsViewController(IdPair card)
    : UIViewController("wu_qi_xiang_qian.json"), card_(card) {
    setTitle(objectName(card.ObjectID));
}

void SettingGemsViewController::viewDidLoad() {
    auto& cell = widget("img_equip").add<EquipCell>(card_);
    cell.setGemViewEnabled(false);
    const EquipGemLT& equipment = lookup<EquipGemLT>();
    // There are three cases: no limit record leaves the label as the layout has it, an empty
    // record shows "equip_not_need", and otherwise the texts of all limits are joined in one
    // string, with no separator added here.
    if (const auto limit = equipment.GetEquipLimit(card_.ObjectID)) {
        std::string need;
        for (const auto& [id, value] : *limit)
            need += i18n("equip_need", {{"name", objectName(id)}, {"value", value}});
        label("lab_need").setText(limit->empty() ? i18n("equip_not_need") : need);
    }
    // The first post stands for the whole category. A card without a category, or a category
    // without posts, gives an empty list, and the label then falls back to Civilian.
    const auto category = equipment.GetHeroCate(card_.ObjectID);
    const auto posts = category ? lookup<HeroLT>().GetPostByCate(*category) : std::vector<City_Position>{};
    label("lab_cate")
        .setText(
            i18n("equip_cate",
                 {{"cate", i18n(postNameKey(posts.empty() ? City_Position::Civilian : posts.front()))}}));
    // Breaking up stays out of reach until the guide's op_EquipCard part is finished.
    button("btn_left").setVisible(sharedMgr<GuideMgr>().GuideIsFinish(guideID::op_EquipCard));
    onClick(button("btn_left"), [this] { breakUp(); });
    onClick(button("btn_right"), [] {
        openScreen(PropGetRoute{.managerid = objectCateID::GEM_GET_MORE_SHOP_ITEM,
                                .title = objectName(objectCateID::GEM_GET_MORE_SHOP_ITEM),
                                .isCanUse = true});
    });
    // The slot is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int slot = 1; slot <= GemSlots; ++slot)
        onClick(button("btn_" + std::to_string(slot)), [this, slot] { tapSlot(slot); });
    listen(sharedMgr<EquipCardMgr>(), [this](const EquipEvent& event) {
        // Both halves of the pair must match: another card with the same ObjectID but a different
        // PrivateID does not refresh this screen.
        if (IdPair{event.ObjectID, event.PrivateID} != card_) return;
        showSlots();
        showProperties();
    });
    showSlots();
    showProperties();
}

void SettingGemsViewController::showSlots() {
    for (int slot = 1; slot <= GemSlots; ++slot) {
        const std::string number = std::to_string(slot);
        Node& holder = widget("panel_gem_" + number);
        // Without this, each refresh would lay another cell over the last, and the picture of a
        // removed gem would stay.
        holder.removeAllChildren();
        const int gemID = gemIn(card_, slot);
        button("btn_" + number).setButtonLabelString(i18n(gemID ? "btn_unequip" : "btn_setting_gems"));
        // A set gem takes the place of the empty socket's frame.
        image("img_slot_" + number).setVisible(!gemID);
        if (!gemID) continue;
        holder
            .add<ObjectCell>(
                objectCateID::GEM, IdPair{gemID, 0}, 0,
                [gemID] { openWindow<SimpleObjInfoWindow>({.title = i18n("gem"), .oid = gemID}); })
            .fillWithPicture(Rect(holder.size()));
    }
}

void SettingGemsViewController::showProperties() {
    UIListView& rows = list("scrollView");
    // The list is emptied before the card is looked up, so a card that is gone leaves no old
    // bonuses behind.
    rows.removeAllItems();
    if (const EquipCardItem* item = cardOf(card_)) {
        for (const auto& [id, value] : item->GetProperty())
            rows.addRow<EquipCompareCellLayer>(id, value, false);
    }
}

void SettingGemsViewController::tapSlot(int slot) {
    // The slot is read at the moment of the tap, so the choice of screen rests on the card's
    // present state and not on what was last drawn.
    const int gemID = gemIn(card_, slot);
    if (gemID) {
        pushScreen<GemDownItemsController>(card_, gemID, slot);
        return;
    }
    pushScreen<SelectGemController>(card_, slot);
}

void SettingGemsViewController::breakUp() {
    // Nothing is broken up until the left button is tapped. Its callback reads card_ before it
    // closes the screen that owns it.
    openWindow<SimpleWindow>({.title = i18n("equip_destroy_title"),
                              .content = i18n("equip_destroy_warm"),
                              .lBtnTitle = i18n("btn_disintegrate"),
                              .lBtnCallback =
                                  [this] {
                                      sharedMgr<EquipCardMgr>().DisintegrateEquip(card_);
                                      close();
                                  },
                              .rBtnTitle = i18n("btn_title_cancel")});
}

SelectGemController::SelectGemController(IdPair card, int slot)
    : UIViewController("select_gem.json"), card_(card), slot_(slot) {
    setTitle(i18n("gems_list"));
}

void SelectGemController::viewDidLoad() {
    onClick(button("btn_left"), [this] { close(); });
    onClick(button("btn_right"), [this] {
        // 0 means that no gem is chosen, which is the case with an empty bag.
        if (!chosen_) return;
        playSoundDeffect(Sound::EQUIP_GEMS);
        sharedMgr<EquipCardMgr>().InlayGem(card_, chosen_, slot_);
        close();
    });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { showGems(); });
    showGems();
}

// Builds the grid from the bag, then settles the choice. If gem 7 is chosen and the bag holds 5
// and 7, 7 stays chosen; once the last 7 is gone, the choice falls to 5, and with an empty bag to
// 0.
void SelectGemController::showGems() {
    std::vector<NodePtr> cells;
    const BagMgr::Rows gems = sharedMgr<BagMgr>().GetCateInfo(objectCateID::GEM);
    for (const BagRow& gem : gems) {
        const int gemID = gem.GoodID.ObjectID;
        auto cell =
            make<ObjectCell>(objectCateID::GEM, gem.GoodID, gem.Count, [this, gemID] { choose(gemID); });
        // choose marks a cell by this name, so both places must build it in the same way.
        cell->setName("gem_" + std::to_string(gemID));
        cells.push_back(std::move(cell));
    }
    fillGrid(list("list_objects"), std::move(cells));
    const bool hasGems = !gems.empty();
    button("btn_right").setButtonEnabled(hasGems);
    // The player's choice holds while the gem is still in the bag; else the first gem is the choice.
    const bool stillOwned =
        std::ranges::any_of(gems, [this](const BagRow& gem) { return gem.GoodID.ObjectID == chosen_; });
    // The same gem is chosen again on purpose: its cell has just been made anew, so the mark has
    // to be set once more.
    if (stillOwned) return choose(chosen_);
    choose(hasGems ? gems.front().GoodID.ObjectID : 0);
}

void SelectGemController::choose(int gemID) {
    chosen_ = gemID;
    markChosen(*this, "gem_" + std::to_string(gemID));
}

GemDownItemsController::GemDownItemsController(IdPair card, int gemID, int slot)
    : UIViewController("gem_down.json"), card_(card), gemID_(gemID), slot_(slot) {
    setTitle(i18n("gems_item_title"));
}

void GemDownItemsController::viewDidLoad() {
    // A change in the bag remakes all the rows, which is what keeps their tool counts current.
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { showWays(); });
    showWays();
}

/// Each row counts its tool when it is made.
void GemDownItemsController::showWays() {
    // Each row is given the card, the gem and the slot along with its way, so it does not have to
    // ask this screen for them. The free way is the one with shopID 0.
    UIListView& rows = list("list_ways");
    rows.removeAllItems();
    for (const auto& [shopID, way] : Ways)
        rows.addRow<GemWayRow>(GemItemInfo{
            .shopID = shopID, .downCate = way, .equipid = card_, .gemoid = gemID_, .slot = slot_});
}

}  // namespace lantern
