/*
 * Shows the player's bonuses as rows of one list: a table of the economy's gains, then a cell for
 * the heroes if it has anything to show. The figures are read once while the view loads, and no
 * event refreshes them.
 */
#include "app/controllers/player/GainViewController.h"

#include <algorithm>

#include "app/constant/PropertyAdditionID.h"
#include "app/logic/info/MoreInfoLogic.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/palette.h"
#include "app/views/info/Form.h"
#include "app/views/player/GainCell.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIListViewItem.h"

namespace lantern {
namespace {

// Shared by the table, its title and the hero cell, so that they are equally wide.
constexpr double tableWidth = 598;

/// Building speed is a queue's, and no share of anything: the table leaves it out.
MoreInfoSection economyGains() {
    MoreInfoSection section = MoreInfoLogic::GetPlayerEconomyGainInfo().at(0);
    const std::string left = objectName(PropertyAdditionID::ExConstructQue);
    // The row is found by its displayed name, so both texts must come from the same words. A row
    // without cells is kept, and testing for it first keeps row[0] valid. Only the local copy of
    // the section is changed.
    std::erase_if(section.tbData, [&](const TableRow& row) { return !row.empty() && row[0].text == left; });
    return section;
}

}  // namespace

GainViewController::GainViewController() : UIViewController("common_bk.json") {
    loadLayout("gains.json");
}

void GainViewController::viewDidLoad() {
    setTitle(i18n("alliance_statistic_property"));
    UIListView& gains = list("list_gains");
    const MoreInfoSection economy = economyGains();
    gains.addRow<Form>(Form::Options{
        .formtitle = {{.text = economy.subTitle,
                       .fontsize = 28,
                       .color = palette::blue,
                       .align = ColumnAlign::Center,
                       .width = tableWidth}},
        .heads = {{economy.tbHead.at(0).text, 0.5, ColumnAlign::Right}, {economy.tbHead.at(1).text, 0.5}},
        .data = economy.tbData,
        .f_width = tableWidth,
        .fontSize = 22,
        .scaleline = true});
    auto heroes = make<GainCell>(tableWidth, std::nullopt);
    // The cell finds out what it holds while it is built, so it can only be asked afterwards; an
    // empty one is never put in the list.
    if (!heroes->isEmpty()) gains.insertRowView(heroes);
}

}  // namespace lantern
