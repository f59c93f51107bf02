/*
 * Shows the research that is under way, with its timer, beside a list of categories whose rows
 * open their trees. Loading fills the list first, then draws the research panel and follows the
 * technology queue, so one method serves both the first display and the later changes. The guide
 * comes last, because it points at a row that must already be in the list.
 */
#include "app/controllers/research/AcademyViewController.h"

#include <utility>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/research/TechCommonViewController.h"
#include "app/logic/research/TechnologyLogic.h"
#include "app/models/research/TechnologyItem.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "app/views/general/BtnMoreInfoWidget.h"
#include "app/views/general/MenuCell.h"
#include "app/views/research/TechConfig.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr Size moreInfoSize{612, 64};

/// The row that opens a category's tree.
class MenuCell_Academy : public MenuCell {
public:
    // The callback holds its own copy of the category, so it does not depend on the reference
    // passed in here.
    explicit MenuCell_Academy(const TechTree& category)
        : MenuCell({.title = i18n(category.title),
                    .icon = std::string(category.icon),
                    .callback = [category] { pushScreen<TechCommonViewController>(category); }}) {
        // The untranslated title becomes the row's name, and addGuide() finds the economics row by
        // it.
        setName(std::string(category.title));
    }
};

}  // namespace

AcademyViewController::AcademyViewController(IdPair academy)
    : BuildingBaseController(academy, "academy.json") {}

void AcademyViewController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    listCategories();
    showResearch();
    keep(followQueue(QueueType::TechProQue, [this] { showResearch(); }));
    addGuide();
}

void AcademyViewController::listCategories() {
    UIListView& categories = list("list_categories");
    for (const TechTree& category : TechConfig)
        categories.addRow<MenuCell_Academy>(category);
    categories.addRow<BtnMoreInfoWidget>([academy = buildingID()] { openBuildingInfo(academy); },
                                         moreInfoSize);
}

void AcademyViewController::showResearch() {
    const TechnologyItem* running = TechnologyLogic::runningResearch();
    label("lab_idle").setVisible(!running);
    widget("panel_research").setVisible(running);
    if (!running) {
        // Clearing timer_ along with the removal keeps it from pointing at a removed view, and
        // lets the next research build a new one.
        if (timer_) std::exchange(timer_, nullptr)->removeSelf();
        return;
    }

    const std::string name = objectName(running->ObjectID());
    image("img_research").setImage(objectIcon(running->ObjectID()));
    // The level named is the one being worked towards: a research at level 3 is announced as 4.
    label("lab_research").setText(i18n("tech_running", {{"name", name}, {"level", running->lv() + 1}}));
    showTimer(running->timeInfo());
}

void AcademyViewController::showTimer(const TimeInfo& timeInfo) {
    if (timer_) return timer_->refreshView(timeInfo);

    Node& holder = widget("panel_bar");
    const TimeLoadingBarBase::Options options{.timeInfo = timeInfo, .size = holder.size()};
    // The view is handed to the holder, and timer_ merely points at it. While it is set, later
    // calls refresh that view instead of adding a second one.
    timer_ = &addCentered(holder, make<TimeLBSpeedUpAndCancelView>(options));
}

void AcademyViewController::addGuide() {
    openScreen(GuidePointerRoute{.guide = guideID::op_ResearchTechnology,
                                 .widget = weak(widget(TechTrees::economics.title))});
    openScreen(GuideDialogueRoute{.guide = guideID::op_ResearchTechnology});
}

}  // namespace lantern
