/*
 * Presents one army of a battle report, first in sum and then by kind of troop. The constructor
 * condenses the message into casualties_, whose totals fill the summary. The button later hands
 * the map by troop to a details window, which makes one row for each entry.
 */
#include "app/views/mail/MailArmyLayer.h"

#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"
#include "protocol/proto/MailPB.pb.h"

namespace lantern {
namespace {

constexpr int WindowOrder = 99;

// Serves both the summary and the rows, so the two layouts must share these four label names.
void showCasualties(LayoutView& view, const Casualties& casualties) {
    view.label("lab_army").setText(convertNumberWithUnit(casualties.total()));
    view.label("lab_injury").setText(convertNumberWithUnit(casualties.wounded));
    view.label("lab_destroyed").setText(convertNumberWithUnit(casualties.death));
    view.label("lab_live").setText(convertNumberWithUnit(casualties.survive));
}

}  // namespace

// The message is read only during construction; the button works from the stored casualties, so
// the message need not outlive this call.
MailArmyLayer::MailArmyLayer(const tutorial::BattleArmyPB& army, bool isNPC)
    : LayoutView("mail_army.json"), casualties_(DealWithArmy(army)) {
    // An NPC army is named by its id through the game's texts, a player's by the name in the
    // message.
    label("lab_army_name").setText(isNPC ? objectName(army.id()) : army.name());
    showCasualties(*this, casualties_.totalArmy);
    // An object id of 0 means no hero, and the label is then emptied.
    label("lab_hero").setText(army.heroid().objectid() > 0 ? objectName(army.heroid().objectid()) : "");
    label("lab_lv").setText(std::to_string(army.lv()));
    label("lab_exp").setText(convertNumberWithUnit(army.exp()));
    onClick(button("btn_look"), [this] { btnLookCheck(); });
}

void MailArmyLayer::btnLookCheck() const {
    addWidgetToCurWindow(make<MailArmyDetailsWin>(casualties_.totalTroops), WindowOrder);
}

MailArmyDetailsWin::MailArmyDetailsWin(const std::map<int, Casualties>& totalTroops)
    : WindowBase(
          {.title = i18n("mail_look"), .wType = WindowType::Full, .layout = "mail_army_details.json"}) {
    // The map is ordered by key, so the rows run by ascending troop id. They are all built here,
    // and the window keeps no reference to the map.
    for (const auto& [troopID, casualties] : totalTroops)
        list("list_troops").addRow<MailArmyCellLayer>(troopID, casualties);
}

MailArmyCellLayer::MailArmyCellLayer(int troopID, const Casualties& casualties)
    : LayoutView("you_jian_xian_qing.json") {
    label("lab_name").setText(objectName(troopID));
    image("img_troop").setImage(objectIcon(troopID));
    showCasualties(*this, casualties);
}

}  // namespace lantern
