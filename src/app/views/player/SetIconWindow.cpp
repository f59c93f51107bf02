/*
 * Builds the rows of avatars from the player table and keeps one animated glow on the cell of the
 * current avatar. The constructor fills cells_ with a pointer for every avatar index, and
 * markCurrent uses that map to find where the glow belongs. A tap only calls SetIcon; the glow
 * moves when the followed ICON amount changes and markCurrent runs again.
 */
#include "app/views/player/SetIconWindow.h"

#include <fmt/core.h>

#include "app/config/general/PlayerLT.h"
#include "app/constant/objectCateID.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "engine/Action.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr Size rowSize{480, 150};
constexpr int markFrames = 30;
constexpr double markScale = 1.15;

/// One avatar of the picker; a tap on it passes through to the list, so that the list still scrolls.
class IconCellLayer : public LayoutView {
public:
    IconCellLayer(int iconID, std::function<void(int)> listener) : LayoutView("icon_cell.json") {
        image("img_icon").setImage(lookup<PlayerLT>().GetIcon(iconID));
        onClick(button("btn_icon"), [iconID, listener = std::move(listener)] { listener(iconID); });
    }
};

}  // namespace

SetIconWindow::SetIconWindow()
    : WindowBase({.title = i18n("more_help_seticon"), .layout = "set_icon_window.json"}) {
    UIListView& icons = list("list_icons");
    const std::vector<AvatarRow> avatars = lookup<PlayerLT>().GetAllIcon();
    // The inner loop stops at the end of the table as well as at the row's end, so the last row
    // may be short: 7 avatars give rows starting at 0, 3 and 6, the last with one cell.
    for (std::size_t first = 0; first < avatars.size(); first += rowCount) {
        auto row = make();
        row->setSize(rowSize);
        for (std::size_t at = first; at < avatars.size() && at < first + rowCount; ++at) {
            auto& cell = row->addChild(
                make<IconCellLayer>(avatars[at].Index, [](int id) { sharedMgr<PlayerMgr>().SetIcon(id); }));
            cell.setName(fmt::format("icon_{}", avatars[at].Index));
            // Halves the width that three cells leave free: cells 140 wide leave 60 of 480, so
            // they stand at 30, 170 and 310.
            const double margin = (rowSize.width - rowCount * cell.size().width) / 2;
            cell.setPosition({margin + static_cast<double>(at - first) * cell.size().width, 0});
            cells_[avatars[at].Index] = &cell;
        }
        icons.insertRowView(row);
    }
    markCurrent();
    keep(followAmount(objectCateID::ICON, [this] { markCurrent(); }));
}

void SetIconWindow::markCurrent() {
    const auto found = cells_.find(sharedMgr<PlayerMgr>().GetIcon());
    // An avatar without a cell leaves the glow as it is.
    if (found == cells_.end()) return;
    if (mark_) mark_->removeSelf();
    Node& cell = *found->second;
    mark_ = &cell.add<Sprite>("touxiangtixing01.png");
    mark_->setName("mark_current");
    mark_->setScale(markScale);
    mark_->setPosition({cell.size().width / 2, cell.size().height / 2});
    mark_->runAction(forever(animate({numberedFrames("touxiangtixing", markFrames)})));
}

}  // namespace lantern
