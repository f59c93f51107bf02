/*
 * Draws one reinforcement entry of the embassy and opens a table of its troops on request. Number,
 * count and arrival state come from the entry kept by the row and are set once at construction.
 * The sender's name and rank come from the shared player records instead, so they are filled
 * separately and again whenever that sender's record changes.
 */
#include "app/views/alliance/EmbassyCellLayer.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/info/Form.h"

namespace lantern {
namespace {

constexpr double tableWidth = 520;

}  // namespace

EmbassyCellLayer::EmbassyCellLayer(int index, EmbassyRecord::Reinforcement entry)
    : LayoutView("lian_meng_zhan_zhen_huandong_1.json"), entry_(std::move(entry)) {
    setName(fmt::format("embassy_{}", index));
    label("lab_num").setText(std::to_string(index));
    label("lab_armyCount")
        .setText(i18n("embassy_armycount", {{"count", groupedText(static_cast<double>(entry_.count))}}));
    // Exactly one of the two shows: the look button once the troops have arrived, the notice
    // before that.
    button("btn_look").setVisible(entry_.isArrived);
    label("lab_not_arrived").setVisible(!entry_.isArrived);
    onClick(button("btn_look"), [this] { showTroops(); });
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == entry_.playerID) fill();
    });
    fill();
}

void EmbassyCellLayer::fill() {
    const auto* sender = sharedMgr<OtherMgr>().GetPlayerData(entry_.playerID);
    // With no record yet, name and rank stay as the layout has them; the listener set in the
    // constructor calls this again on a change.
    if (!sender) return;
    label("lab_name").setText(sender->playername());
    image("img_rank").setVisible(sender->inalliance());
    // The post is turned into an icon only for a sender who is in an alliance; otherwise the image
    // is hidden and its picture left alone.
    if (sender->inalliance()) image("img_rank").setImage(objectIcon(sender->alliancepost()));
}

void EmbassyCellLayer::showTroops() const {
    Form::Options table{.heads = {{.text = i18n("title_tropp_name"), .align = ColumnAlign::Center},
                                  {.text = i18n("title_troop_count"), .align = ColumnAlign::Center}},
                        .f_width = tableWidth,
                        .fontSize = 22,
                        .scaleline = true};
    // One row per troop kind, with cells in the order of the heads: name, then count. An empty
    // list gives a table of heads alone.
    for (const auto& troop : entry_.troopList)
        table.data.push_back({TableCell(objectName(troop.key())), TableCell(troop.value())});
    auto window =
        make<WindowBase>(WindowFrame{.title = i18n("title_troop_detail"), .wType = WindowType::Large});
    window->addToWindowTop(make<Form>(table));
    addWidgetToCurWindow(window, DrawOrder::window);
}

}  // namespace lantern
