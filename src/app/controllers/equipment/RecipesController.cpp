/*
 * Leads from a menu of slot types to the recipes of one type, and from a recipe's button back to
 * the forge. Each recipe row is a view of its own that shows conditions, the chance of each colour
 * and that colour's bonuses. The choice travels as an event_recipes event holding the material
 * keys, after which both recipe screens are popped. The list is built anew whenever it comes back
 * on top, since a row never updates itself.
 */
#include "app/controllers/equipment/RecipesController.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/equipment/EquipmentScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/equipment/EquipmentEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/equipment/EquipCompareCellLayer.h"
#include "app/views/general/MenuCell.h"
#include "app/views/general/ObjectStateView.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// One table feeds both the menu and the title of the recipe list, so the two can't drift apart.
struct SlotType {
    const char* title;
    const char* icon;
    EquipCate category;
};

constexpr std::array<SlotType, 6> SlotTypes{{
    {"weapon", "icon_weapon.png", EquipCate::Weapon},
    {"helmet", "icon_helmet.png", EquipCate::Helmet},
    {"armor", "icon_clothes.png", EquipCate::Armor},
    {"foot_armor", "icon_shoes.png", EquipCate::FootArmor},
    {"accessory", "icon_accessory.png", EquipCate::Accessory},
    {"dragon_equip", "icon_dragonequip.png", EquipCate::DragonEquip},
}};

// The position gives the button: the colour at index 0 belongs to btn_rate_1, and Colors::BLUE at
// index 2 to btn_rate_3. The constructor and markColor both count on this order.
constexpr std::array<Colors, 4> RateColors{Colors::WHITE, Colors::GREEN, Colors::BLUE, Colors::PURPLE};

/// One recipe of the list.
class RecipesCellView : public LayoutView {
public:
    explicit RecipesCellView(const DesignEntry& entry)
        : LayoutView("recipes_equip_cell.json"), entry_(entry) {
        const int equipID = entry.equipID;
        setName("recipe_" + std::to_string(equipID));
        label("lab_obj_name").setText(objectName(equipID));
        image("img_obj").setImage(objectIcon(equipID));
        button("btn_craft").setButtonEnabled(entry.isMerge);
        onClick(button("btn_craft"), [this] { craft(); });
        // Each row sends its own pointer; needHide is true exactly where the button is disabled.
        openScreen(GuidePointerRoute{.guide = guideID::op_MergeEquip,
                                     .widget = weak(button("btn_craft")),
                                     .needHide = !entry.isMerge});
        showConditions();
        for (std::size_t place = 0; place < RateColors.size(); ++place) {
            UIPushButton& rate = button("btn_rate_" + std::to_string(place + 1));
            const Colors color = RateColors[place];
            // A colour missing from the rates is shown as zero per cent instead of reaching at(),
            // which would throw.
            rate.setButtonLabelString(convertPercent(entry.rate.contains(color) ? entry.rate.at(color) : 0));
            onClick(rate, [this, color] { showColor(color); });
        }
        // Gives the row its marker and first properties before anything is tapped. It runs last,
        // when the buttons are labelled and bound.
        showColor(Colors::WHITE);
    }

private:
    void showConditions() {
        UIListView& rows = list("list_cond");
        const EquipGemLT& equipment = lookup<EquipGemLT>();
        const auto category = equipment.GetHeroCate(entry_.equipID);
        const auto posts =
            category ? lookup<HeroLT>().GetPostByCate(*category) : std::vector<City_Position>{};
        const City_Position post = posts.empty() ? City_Position::Commander : posts.front();
        rows.addRow<ObjectStateView>().setDescText(
            i18n("hero_warm_cond", {{"herocate", i18n(postNameKey(post))}}));
        auto& time = rows.addRow<ObjectStateView>();
        time.loadIconTexture("time.png");
        const auto seconds = static_cast<double>(EquipGemLogic::GetMergeTime(entry_.equipID));
        time.setDescText(i18n("forging_time", {{"time", getTimeStringBySeconds(seconds)}}));
        // The level and silver conditions are picked out of the same MergeCond by category; each
        // brings the amount needed and whether it is met.
        const CondAmount level = valueOf(entry_.retData.MergeCond, objectCateID::HERO_LV);
        auto& hero = rows.addRow<ObjectStateView>(objectCateID::HERO_LV, level.isMet());
        hero.loadIconTexture("icon_hero.png");
        hero.setDescText(i18n("hero_level", {{"level", level.needed}}));
        const CondAmount silver = valueOf(entry_.retData.MergeCond, objectCateID::SILVER);
        rows.addRow<ObjectStateView>(objectCateID::SILVER, silver.isMet())
            .setDescText(convertkDecimalStyle(silver.needed));
        for (const MaterialUnit& unit : entry_.cond) {
            // One unit of a material is enough: with own at 0 the row shows as unmet, from 1 on as
            // met.
            auto& material = rows.addRow<ObjectStateView>(unit.key, unit.own >= 1);
            material.setDescText(objectName(unit.key));
        }
    }

    /// The marker goes onto the colour tapped; the properties follow when that colour makes a card.
    void showColor(Colors color) {
        markColor(color);
        const auto results = lookup<EquipGemLT>().GetMergeResult(entry_.equipID);
        // Without results there is no container to take an iterator from, so a default one of the
        // same type fills in. The test of results below comes first, so that iterator is never
        // compared.
        const auto result = results ? results->find(color) : decltype(results->find(color)){};
        if (!results || result == results->end()) return;
        UIListView& rows = list("list_properties");
        // The old rows go only now, once the new colour is known to have a card to show.
        rows.removeAllItems();
        for (const auto& [id, value] : EquipGemLogic::GetEquipProperty(result->second))
            rows.addRow<EquipCompareCellLayer>(id, value, false);
    }

    void markColor(Colors color) {
        // There is at most one marker in the row: the old one is removed by name before a new one
        // is added to the chosen button.
        if (Node* marker = find<Node>("img_rate_select")) marker->removeSelf();
        // The index is turned into the button's number by adding one. The colour must be one of
        // RateColors, as both callers ensure; any other would give 4 and ask for a fifth button.
        const auto place = std::ranges::find(RateColors, color) - RateColors.begin();
        UIPushButton& chosen = button("btn_rate_" + std::to_string(place + 1));
        auto& marker = chosen.add<Sprite>("icon_rate_select.png");
        marker.setName("img_rate_select");
        // Worked out from the button's size, so the inset of 2 holds for any size: a button of 100
        // by 60 gives the point 98, 58.
        marker.align({1, 1}, {chosen.size().width - 2, chosen.size().height - 2});
    }

    void craft() {
        // A busy queue ends the tap with a tip; no event goes out and the screens stay open.
        if (!QueueLogic::CheckQueue(QueueType::EquipMergeProQue)) {
            openWindow<SimpleTipWindow>({.title = i18n("notice"), .content = i18n("tip_crafting")});
            return;
        }
        // The keys keep the order of the recipe's conditions, one per material.
        std::vector<int> units;
        for (const MaterialUnit& unit : entry_.cond)
            units.push_back(unit.key);
        gViewEvent().dispatch(ViewEventEnum::event_recipes{units});
        // Two pops, for this recipe list and the menu that opened it. The first may take this row
        // with it, so nothing after it uses a member; stack is a local.
        if (UINavigationController* stack = gNavigationController()) {
            stack->popViewControllerAnimated();
            stack->popViewControllerAnimated();
        }
    }

    // A copy, as the constructor gets only a reference while the taps that read the entry come
    // much later.
    DesignEntry entry_;
};

}  // namespace

EquipRecipesController::EquipRecipesController() : UIViewController("recipes_menu.json") {
    setTitle(i18n("equip_recipes"));
}

void EquipRecipesController::viewDidLoad() {
    UIListView& menu = list("list_menu");
    Node* first = nullptr;
    for (const SlotType& type : SlotTypes) {
        auto& cell = menu.addRow<MenuCell>(
            MenuItem{.title = i18n(type.title), .icon = type.icon, .callback = [category = type.category] {
                         openScreen(RecipesRoute{category});
                     }});
        cell.setName(type.title);
        // The tutorial's pointer goes to the first slot type of the table, so reordering SlotTypes
        // moves it.
        if (!first) first = &cell;
    }
    openScreen(GuidePointerRoute{.guide = guideID::op_MergeEquip, .widget = weak(*first)});
}

RecipesBaseController::RecipesBaseController(EquipCate category)
    : UIViewController("recipes_list.json"), category_(category) {
    // The title is found by category in the menu's table; a category that isn't there leaves the
    // title unset.
    for (const SlotType& type : SlotTypes) {
        if (type.category == category) setTitle(i18n(type.title));
    }
}

void RecipesBaseController::viewDidLoad() {
    onClick(button("btn_more_info"),
            [] { openWindow<WindowWithALabel>(i18n("info_material"), i18n("desc_materials")); });
    onClick(button("btn_buy"), [] {
        openScreen(PropGetRoute{.managerid = objectCateID::MATERIAL_GET_MORE_SHOP_ITEM,
                                .title = objectName(objectCateID::MATERIAL_GET_MORE_SHOP_ITEM),
                                .isCanUse = true});
    });
    showRecipes();
    // Set only after the list was filled once, so that an onEnter coming earlier doesn't build it
    // ahead of viewDidLoad.
    loaded_ = true;
}

/// Back on top, as after buying materials, the rows tell what can be crafted now.
void RecipesBaseController::onEnter() {
    UIViewController::onEnter();
    if (loaded_) showRecipes();
}

void RecipesBaseController::showRecipes() {
    UIListView& rows = list("list_recipes");
    // Read before the rows are removed and put back after all are added, so the player stays at
    // the same recipe instead of jumping to the top on each return.
    const double offset = rows.scrollOffset();
    rows.removeAllItems();
    for (const DesignEntry& entry : EquipGemLogic::GetDesignList(category_))
        rows.addRow<RecipesCellView>(entry);
    rows.setScrollOffset(offset);
}

}  // namespace lantern
