/*
 * Shows one hero at a time above a table of gains. The list of heroes is read once, at
 * construction, and an empty list leaves the cell without header or table. turnPage picks the
 * hero, fills the header, rebuilds the table and then lets an enclosing list row fit the new
 * height.
 */
#include "app/views/player/GainCell.h"

#include "app/config/general/DescriptionLT.h"
#include "app/logic/info/MoreInfoLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/info/Form.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIListViewItem.h"

namespace lantern {
namespace {

constexpr double tableGap = 6;
constexpr double tableFontSize = 19;

// Without a current city the list is empty, which makes the whole cell empty.
std::vector<IdPair> postedHeroes(bool inAnyPost) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return {};
    return inAnyPost ? city->GetHeroList() : city->GetHeroListByPosition(City_Position::Commander);
}

// The section must have at least three heads. Their shares 0.5, 0.25 and 0.25 add up to the full
// width.
Form::Options tableOf(const MoreInfoSection& gains, double width) {
    return {.heads = {{gains.tbHead.at(0).text, 0.5},
                      {gains.tbHead.at(1).text, 0.25, ColumnAlign::Right},
                      {gains.tbHead.at(2).text, 0.25, ColumnAlign::Right}},
            .data = gains.tbData,
            .listcolor = {palette::text, palette::text, palette::blue},
            .f_width = width,
            .fontSize = tableFontSize,
            .scaleline = true};
}

}  // namespace

GainCell::GainCell(double width, std::optional<int> troopID)
    : width_(width), troopID_(troopID), heroes_(postedHeroes(troopID.has_value())) {
    setName("GainCell");
    if (isEmpty()) return;

    header_ = &add<LayoutView>("xin_zeng.json");
    onClick(header_->button("btn_left"), [this] { turnPage(1); });
    onClick(header_->button("btn_right"), [this] { turnPage(-1); });
    // With one hero there is nowhere to turn.
    for (const std::string_view arrow : {"btn_left", "btn_right"})
        header_->button(arrow).setVisible(heroes_.size() > 1);
    // A step of 0 draws the first hero through the same path as the arrows.
    turnPage(0);
}

void GainCell::turnPage(int step) {
    const std::ptrdiff_t count = std::ssize(heroes_);
    // Adding count keeps the sum from going negative, as the remainder in C++ takes the sign of
    // the dividend. With 3 heroes, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    current_ = (current_ + step + count) % count;
    showHero(heroes_[current_]);
    showGains(heroes_[current_]);
    if (UIListViewItem* row = UIListViewItem::of(*this)) row->fitContent();
}

void GainCell::showHero(IdPair hero) {
    const DescriptionLT& descriptions = lookup<DescriptionLT>();
    const HeroItem* record = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    header_->image("img_icon").setImage(descriptions.GetIcon(hero.ObjectID, {.prefix = "avatar_"}));
    header_->label("lab_name").setText(descriptions.GetName(hero.ObjectID));
    // A hero without a record still gets icon and name, but the level is blanked so that the
    // previous hero's does not remain.
    header_->label("lab_lv").setText(record ? i18n("prison_lv", {{"lv", record->lv()}}) : "");
}

void GainCell::showGains(IdPair hero) {
    const MoreInfoData gains = troopID_ ? MoreInfoLogic::GetTroopAdditionInfo(*troopID_, hero)
                                        : MoreInfoLogic::GetPlayerArmyGainInfo(hero);
    // The old table goes first, or the tables would pile up with each turn.
    if (table_) table_->removeSelf();
    table_ = &add<Form>(tableOf(gains.at(0), width_));

    header_->label("lab_title").setText(gains.at(0).subTitle);
    // The cell is built upwards from its bottom edge: a table 100 high puts the header's foot at
    // 106, and the header's top then gives the cell's height.
    header_->align(anchor::bottom, {width_ / 2, table_->size().height + tableGap});
    setSize({width_, header_->boundingBox().top()});
}

}  // namespace lantern
