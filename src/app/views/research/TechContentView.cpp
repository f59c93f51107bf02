#include "app/views/research/TechContentView.h"

#include <fmt/format.h>

#include "app/controllers/general/TopLayer.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideDirector.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/views/research/TechLines.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int behindCells = -1;
constexpr GuideStep openSkillStep{guideID::op_AddSkill, 3};
constexpr GuideStep leaveSkillsStep{guideID::op_AddSkill, 7};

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
    if (text) more.setButtonLabelString(std::move(*text));
}

TechEntry TechContentView::entryOf(int id) const {
    return hero_ ? TechEntry::ofSkill(*hero_, id) : TechEntry::ofResearch(id);
}

void TechContentView::addCells(TechCell::Progress progress) {
    for (int index = 0; index < tree_.techNum; ++index) {
        const int id = tree_.firstID + index;
        Node& panel = page_->widget(fmt::format("panel_tech_{}", index + 1));
        cells_[id] = &addCentered(panel, make<TechCell>(entryOf(id), progress));
    }
}

void TechContentView::followChanges() {
    if (hero_) {
        keep(sharedMgr<HeroMgr>().addObjectIDEventListener(hero_->ObjectID, hero_->PrivateID,
                                                           [this](const HeroEvent&) { refreshView(); }));
    } else {
        listen(sharedMgr<ResearchInstituteMgr>(), [this](const TechnologyEvent&) { refreshView(); });
    }
}

void TechContentView::refreshView() {
    for (const auto& [id, cell] : cells_)
        cell->resetData(entryOf(id));
    drawLines();
}

void TechContentView::drawLines() {
    lines_->removeAllChildren();
    for (const auto& [id, cell] : cells_) {
        for (const auto& [neededID, neededLevel] : cell->entry().UnlockCond) {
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
    auto& guide = sharedMgr<GuideDirector>();
    TechCell& first = *cells_.at(tree_.firstID);
    guide.CheckGuide(hero_ ? guideID::op_AddSkill : guideID::op_ResearchTechnology, first);
    if (!hero_) return;

    guide.SetGuideWidget(openSkillStep, first, [&first] { first.openPopup(); });
    if (UINavigationController* navigation = gNavigationController()) {
        guide.SetGuideWidget(leaveSkillsStep, navigation->navigationBar().backButton(),
                             [navigation] { navigation->popViewControllerAnimated(); });
    }
}

}  // namespace lantern
