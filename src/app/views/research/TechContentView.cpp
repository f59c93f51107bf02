/*
 * Builds a scrolling tree from a TechTree and keeps it in step with its source. The page comes
 * first, since the lines and cells hang on it, and the lines are drawn after the cells, whose
 * boxes and entries they read. Later changes pass through refreshView(), which resets the existing
 * cells and then redraws the lines. Whether hero_ is set decides where entries come from, what is
 * followed and which guide is served.
 */
#include "app/views/research/TechContentView.h"

#include <fmt/format.h>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/TopLayer.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/views/research/TechLines.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// An order below zero draws the lines beneath the panels that hold the cells.
constexpr int behindCells = -1;

// Steps of the guide to skills.
constexpr int openSkillStep = 3;
constexpr int leaveSkillsStep = 7;

}  // namespace

TechContentView::TechContentView(const Options& options) : tree_(options.tree), hero_(options.hero) {
    setSize(options.size);
    auto& list = add<UIListView>(Rect(options.size));
    list.setName("list_tree");
    page_ = &list.addRow<LayoutView>(tree_.json);
    page_->label("lab_tip").setText(i18n(tree_.labTip));
    lines_ = &page_->addChild(make<TechLines>(), behindCells);

    addCells(options.progress);
    drawLines();
    followChanges();
    addGuide();
}

void TechContentView::setMoreBtnCallBack(std::function<void()> callback, std::optional<std::string> text) {
    UIPushButton& more = page_->button("btn_moreinfo");
    onClick(more, std::move(callback));
    // Without a text the button keeps the label it has from the layout.
    if (text) more.setButtonLabelString(std::move(*text));
}

TechEntry TechContentView::entryOf(int id) const {
    return hero_ ? TechEntry::ofSkill(*hero_, id) : TechEntry::ofResearch(id);
}

void TechContentView::addCells(TechCell::Progress progress) {
    for (int index = 0; index < tree_.techNum; ++index) {
        const int id = tree_.firstID + index;
        Node& panel = page_->widget(fmt::format("panel_tech_{}", index + 1));
        // Cells are made once and later reset in place, so the plain pointers in cells_ are not
        // replaced by a refresh.
        cells_[id] = &addCentered(panel, make<TechCell>(entryOf(id), progress));
    }
}

void TechContentView::followChanges() {
    if (hero_) {
        keep(followHero(*hero_, [this] { refreshView(); }));
    } else {
        // Any research event redraws the whole tree, because one new level can unlock other cells
        // and light their lines.
        listen(sharedMgr<ResearchInstituteMgr>(), [this](const TechnologyEvent&) { refreshView(); });
    }
}

void TechContentView::refreshView() {
    for (const auto& [id, cell] : cells_)
        cell->resetData(entryOf(id));
    // The lines read the entries held by the cells, so they come after all cells are reset.
    drawLines();
}

void TechContentView::drawLines() {
    // Without this, each refresh would lay another set of lines over the old one.
    lines_->removeAllChildren();
    for (const auto& [id, cell] : cells_) {
        for (const auto& [neededID, neededLevel] : cell->entry().UnlockCond) {
            // A condition such as a building or the hero's level has no cell here, so there is
            // nowhere to start a line from.
            if (!cells_.contains(neededID)) continue;
            const TechCell& needed = *cells_.at(neededID);
            lines_->addLink({.from = needed.screenBox(),
                             .to = cell->screenBox(),
                             .isMet = needed.entry().lv >= neededLevel,
                             .isUnlocked = cell->entry().UnLock});
        }
    }
}

void TechContentView::addGuide() {
    // at() throws for a missing key, so a tree needs at least one entry.
    TechCell& first = *cells_.at(tree_.firstID);
    openScreen(GuidePointerRoute{.guide = hero_ ? guideID::op_AddSkill : guideID::op_ResearchTechnology,
                                 .widget = weak(first)});
    if (!hero_) return;

    // The skill guide runs across two classes: step 3 opens the first skill here, HeroTechPopLayer
    // offers steps 4 and 6, and step 7 below leaves the tree.
    openScreen(
        GuideTargetRoute{guideID::op_AddSkill, openSkillStep, weak(first), [&first] { first.openPopup(); }});
    if (const UINavigationController* navigation = gNavigationController()) {
        TopLayer& bar = navigation->navigationBar();
        openScreen(GuideTargetRoute{guideID::op_AddSkill, leaveSkillsStep, weak(bar.button("btn_return")),
                                    [&bar] { bar.backButtonCallback(); }});
    }
}

}  // namespace lantern
