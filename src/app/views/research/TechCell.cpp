/*
 * Draws one entry of a tree and opens the matching popup on a tap. The cell keeps its own copy of
 * the entry, and resetData() replaces that copy before redrawing from it, so the picture and the
 * popup's target agree. It follows no manager itself: its owner must pass in a new entry after a
 * change.
 */
#include "app/views/research/TechCell.h"

#include <fmt/format.h>

#include <cmath>

#include "app/util/rules/descriptions.h"
#include "app/views/research/HeroTechPopLayer.h"
#include "app/views/research/TechnologyPopLayer.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

constexpr Color dimmed{96, 102, 110};
constexpr int opaque = 255;
constexpr int faded = 150;

}  // namespace

TechCell::TechCell(const TechEntry& entry, Progress style) : LayoutView("tech_cell.json"), style_(style) {
    // Touches also reach what lies beneath, so a drag that begins on a cell can still scroll the
    // list.
    button("btn_tech").setSwallowsTouches(false);
    onClick(button("btn_tech"), [this] { openPopup(); });
    resetData(entry);
}

void TechCell::resetData(const TechEntry& entry) {
    entry_ = entry;
    setName(fmt::format("tech_{}", entry.ObjectID));

    label("lab_tech_name").setText(objectName(entry.ObjectID));
    label("lab_tech_name").setOpacity(entry.UnLock ? opaque : faded);
    image("img_tech").setImage(objectIcon(entry.ObjectID));
    image("img_tech").setColor(entry.UnLock ? colors::white : dimmed);
    image("img_tech_lock").setVisible(!entry.UnLock);
    showProgress();
}

void TechCell::showProgress() {
    const bool isPlain = style_ == Progress::plain;
    const std::string levels = fmt::format("{}/{}", entry_.lv, entry_.MaxLv);
    label("lab_tech_progress").setText(isPlain ? levels : fmt::format("({})", levels));

    UILoadingBar& bar = progress("loadingbar_tech");
    bar.setImage(entry_.isAtTop() ? "bar_gold.png" : "bar_green.png");
    // Level 3 of 7 is 42.857 per cent: the plain style sets the bar to 42, the bracketed one keeps
    // the fraction.
    bar.setPercent(isPlain ? std::floor(entry_.percent()) : entry_.percent());
}

void TechCell::openPopup() const {
    // A set hero marks a skill; without one the entry is a research.
    if (entry_.hero)
        openWindow<HeroTechPopLayer>(*entry_.hero, entry_.ObjectID);
    else
        openWindow<TechnologyPopLayer>(IdPair{entry_.ObjectID, entry_.PrivateID});
}

}  // namespace lantern
