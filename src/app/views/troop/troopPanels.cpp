/*
 * Fills the widgets that several troop layouts share, finding them by name in whichever view is
 * passed in. The cost figures are numbered by their place in costOrder, while the shortcut buttons
 * and pictures go by resource name. Nothing is kept between calls except the pending shortcut
 * timer, which the tap handlers of one view share.
 */
#include "app/views/troop/troopPanels.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>

#include "app/config/troop/TroopLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/effects.h"
#include "app/util/view/input.h"
#include "app/util/view/resourceNames.h"
#include "framework/ui/LayoutView.h"

namespace lantern {
namespace {

/// The order in which the figures of a cost are numbered.
constexpr std::array costOrder{objectCateID::STONE, objectCateID::WOOD, objectCateID::ORE, objectCateID::FOOD,
                               objectCateID::SILVER};

/// Long enough for the tapped picture to flash.
constexpr double shortcutDelay = 0.3;
constexpr double iconGap = 6;

std::string nameOf(TroopType type) {
    return objectName(int(type));
}

std::string namesOf(const std::vector<TroopType>& types) {
    if (types.empty()) return i18n("troop_lab_no_strongvs");
    std::string names;
    for (const TroopType type : types)
        names += nameOf(type) + ' ';
    return names;
}

/// After the text is to its left when it reads from the right.
void placeAfter(const Label& text, Node& icon) {
    const double left = text.boundingBox().x;
    const Rect letters = text.textBounds();
    const double reach = iconGap + icon.size().width / 2;
    // The icon is placed by its centre, hence half its width in reach. With the label's left at
    // 100, letters ending at 80 and an icon 20 wide, reach is 16 and the centre lands at 196.
    icon.setX(text.runsRightToLeft() ? left + letters.x - reach : left + letters.right() + reach);
}

}  // namespace

void showTroopFacts(LayoutView& view, int kind) {
    // Only traps replace the background; for troops the one from the layout stays.
    if (isTrap(kind)) view.image("img_troopbk").setImage("dialog_trap_bk.png");
    view.image("image_troop").setImage(objectIcon(kind, {.isBig = true}));

    const TroopInhibitInfo info = BarracksLogic::GetTroopInhibitInfo(kind);
    view.label("lab_type").setText(i18n("troop_lab_type", {{"_type", nameOf(info.Cate)}}));
    view.label("lab_strongvs").setText(i18n("troop_lab_strongvs", {{"_type", namesOf(info.Advantaged)}}));
    view.label("lab_weakvs").setText(i18n("troop_lab_weakvs", {{"_type", namesOf(info.Disadvantaged)}}));
    view.label("lab_upkeep").setText(i18n("troop_lab_upkeep", {{"value", info.UpKeep}}));
    placeAfter(view.label("lab_upkeep"), view.widget("img_upkeep"));
}

Label& costLabel(LayoutView& view, int resourceID) {
    // WOOD is second in costOrder, so its figure is lab_resource_num_2. The id must be one of the
    // five: for another, find returns the end and the name would end in 6.
    const auto place = std::ranges::find(costOrder, resourceID) - costOrder.begin();
    return view.label(fmt::format("lab_resource_num_{}", place + 1));
}

void showTroopCosts(LayoutView& view, const Amounts& cost, const std::function<std::string(Amount)>& format) {
    for (const int id : costOrder)
        costLabel(view, id).setText(format(cost.contains(id) ? cost.at(id) : 0));
}

void addResourceShortcuts(LayoutView& view, const std::function<void()>& opened) {
    // One ticket for all the shortcuts: a tap on a second resource within the delay cancels the
    // first, so only the last one tapped opens. It is shared because the handlers live on after
    // this function returns.
    const auto pending = std::make_shared<Ticket>();
    for (const int id : costOrder) {
        const std::string& name = resourceNames.at(id);
        // The capture copies the function behind the reference, so the caller's argument may be a
        // temporary.
        const auto open = [id, opened] {
            if (openScreen(ResourceGetRoute{id}) && opened) opened();
        };
        UIPushButton& shortcut = view.button(fmt::format("btn_{}", name));
        shortcut.setVisible(true);
        onClick(shortcut, [&view, name, pending, open] {
            addHighLightSprite(view.widget(fmt::format("img_{}", name)), fmt::format("{}.png", name));
            pending->cancel();
            *pending = view.after(shortcutDelay, open);
        });
    }
}

}  // namespace lantern
