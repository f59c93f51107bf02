/*
 * Shows a fund good with the players who marked it, and a button that toggles the player's own
 * mark. updatePlayerList copies the ids while the window is built and sets the star, the button's
 * text and the count; refreshScrollView turns the copied ids into rows of names. A change to a
 * listed player's record redraws the rows alone, and the button sends its request and closes the
 * window.
 */
#include "app/views/alliance/AllianceShopMarkView.h"

#include <algorithm>
#include <array>

#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/info/LabelsView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr std::size_t namesPerRow = 3;
// Indexed by a name's place in its row, so it needs an entry for each of the namesPerRow places.
constexpr std::array namePlaces{0.2, 0.5, 0.8};

bool markedByMe(const std::vector<int>& players) {
    return std::ranges::count(players, sharedMgr<PlayerMgr>().GetPlayerid()) > 0;
}

}  // namespace

AllianceShopMarkView::AllianceShopMarkView(int shopid)
    : WindowBase({.title = objectName(shopid), .layout = "wu_pin_mu_lu.json"}), shopid_(shopid) {
    setName("AllianceShopMarkView");
    label("lab_member_desc").setText(i18n("star_member_desc"));
    image("img_obj").setImage(objectIcon(shopid_));
    label("lab_name").setText(objectName(shopid_));
    label("lab_describe").setText(objectDescription(shopid_));
    const Amount stocked =
        AllianceExtLogic::GetShopItemCount(AllianceExtLogic::stockedGoodOf(shopid_)).value_or(0);
    label("lab_have_num").setText(i18n("items_lab_alliance_own", {{"num", convertkDecimalStyle(stocked)}}));
    onClick(button("btn_mark"), [this] { btnMarkCallback(); });
    // The names of members whose records were not held yet come later, each as its record does.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        // Records of players who are not in the list are ignored, so they do not rebuild the rows.
        if (event.type == OperateType::CHANGE && std::ranges::count(playerList_, event.PlayerID) > 0)
            refreshScrollView();
    });
    updatePlayerList();
}

void AllianceShopMarkView::updatePlayerList() {
    const tutorial::FavesMarkPB* marks = AllianceExtLogic::GetfavesMarkInfo(shopid_);
    // The ids are copied so that later redraws do not depend on the marks pointer staying valid. A
    // good without marks gives an empty list.
    playerList_ =
        marks ? std::vector<int>(marks->playerlist().begin(), marks->playerlist().end()) : std::vector<int>{};
    const bool mine = markedByMe(playerList_);
    image("img_star").setImage(mine ? "star_large.png" : "star_big.png");
    button("btn_mark").setButtonLabelString(i18n(mine ? "alliance_unmark" : "alliance_mark"));
    label("lab_star_num")
        .setText(i18n("star_member_num",
                      {{"num", convertkDecimalStyle(static_cast<Amount>(playerList_.size()))}}));
    refreshScrollView();
}

/// Three names a row; a member whose record has not come yet is asked for and left out.
void AllianceShopMarkView::refreshScrollView() {
    UIListView& rows = list("listview_member");
    // This runs again for each record that comes, so the rows are rebuilt from nothing.
    rows.removeAllItems();
    for (std::size_t first = 0; first < playerList_.size(); first += namesPerRow) {
        LabelsView::Options row{.size = {rows.size().width, 0}};
        // The bound cuts the last row short: with 5 players the second row runs from 3 up to 5.
        for (std::size_t at = first; at < std::min(first + namesPerRow, playerList_.size()); ++at) {
            const auto* member = sharedMgr<OtherMgr>().GetPlayerData(playerList_[at]);
            // The place is counted from the row's start, so a missing record leaves a gap and does
            // not shift the others: without the second of three, the names stand at 0.2 and 0.8.
            if (!member) continue;
            row.list.push_back({.text = member->playername(),
                                .style = {.fontSize = 22, .align = TextAlign::Center},
                                .color = palette::blue,
                                .scale = namePlaces[at - first]});
        }
        if (!row.list.empty()) rows.addRow<LabelsView>(row);
    }
}

void AllianceShopMarkView::btnMarkCallback() {
    auto& services = sharedMgr<AllianceExtMgr>();
    // The marks are read again at the tap, not taken from playerList_, so the request fits the
    // mark as it is now.
    const tutorial::FavesMarkPB* marks = AllianceExtLogic::GetfavesMarkInfo(shopid_);
    if (marks && markedByMe({marks->playerlist().begin(), marks->playerlist().end()}))
        services.CancleMarkFeavesShopItem(shopid_);
    else
        services.MarkFeavesShopItem(shopid_);
    closeWindow();
}

}  // namespace lantern
