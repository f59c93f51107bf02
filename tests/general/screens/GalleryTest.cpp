/*
 * Fills pages with the game's common widgets, in English and in Chinese, takes a picture of each
 * page and requires that no label is untidy. The add functions each append rows to a list that the
 * fixture puts on a fresh ground. The widgets get real catalogue texts and object names, so the
 * check covers the lengths that occur in each language. A page must be inspected before the next
 * is made, because newPage removes the old one.
 */
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/LoadingBarCommon.h"
#include "app/views/LoadingBar/LoadingBarVip.h"
#include "app/views/LoadingBar/LoadingBarWithTip.h"
#include "app/views/LoadingBar/TimeLBMainWidget.h"
#include "app/views/LoadingBar/TimeLBSpeedUpAndCancelView.h"
#include "app/views/TabBar/TabBarFiveBtnLayer.h"
#include "app/views/TabBar/TabBarFourBtnLayer.h"
#include "app/views/TabBar/TabBarThreeBtnLayer.h"
#include "app/views/WindowView/ResourceUseLayer.h"
#include "app/views/general/BtnMoreInfoWidget.h"
#include "app/views/general/DescriptionWidget.h"
#include "app/views/general/ItemIcon.h"
#include "app/views/general/LabelDescriptionLayer.h"
#include "app/views/general/MenuCell.h"
#include "app/views/general/NumScrollView.h"
#include "app/views/general/ObjectInfoSimpleView.h"
#include "app/views/general/ObjectStateView.h"
#include "app/views/general/RewardListWidget.h"
#include "app/views/general/SingleCell.h"
#include "app/views/general/StarTextWidget.h"
#include "app/views/general/SubTitleWidget.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "framework/ui/UIListView.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

namespace {

// These two object numbers supply names and icons throughout, so both must exist in the game's
// data.
constexpr int item = 98001;
constexpr int gem = 75500;

void addBars(UIListView& page) {
    // One record is shared by the three timed bars below, so they show the same moment: 761 of
    // 2000 seconds left, about 62 percent done.
    const TimeInfo time = makeTimeInfo({});
    time->set_remaining(761);
    time->set_interval(2000);
    page.addRow<LoadingBarVip>().refreshView(40, "400/1,000");
    page.addRow<LoadingBarCommon>("loadingbar_hero_exp.json").refreshView(100, "90/90");
    // The text is only a text and does not move the fill, so 3 of 30 is set separately as 10
    // percent.
    page.addRow<LoadingBarWithTip>(LoadingBarWithTip::Options{"3/30", Size(560, 40), objectName(item)})
        .setLBPercent(10);
    page.addRow<TimeLoadingBarBase>(
        TimeLoadingBarBase::Options{.timeInfo = time, .lbType = BarKind::round_edge});
    page.addRow<TimeLoadingBarWithSpeed>(TimeLoadingBarBase::Options{.timeInfo = time});
    page.addRow<TimeLBSpeedUpAndCancelView>(
        TimeLoadingBarBase::Options{.timeInfo = time, .size = Size(560, 64)});
    for (const QueueType type :
         {QueueType::BuildingProQue, QueueType::TechProQue, QueueType::CureProQue, QueueType::MarchQue}) {
        QueueEntry entry;
        // Each row gets a record of its own, filled from the shared one. Setting the type and time
        // on the shared record would change the bars above as well.
        entry.timeInfo = makeTimeInfo(*time);
        entry.timeInfo->set_queuecate(int(type));
        // The building row gets a short 30 seconds, and the others 200 times their type's number,
        // so that the rows show different times.
        entry.timeInfo->set_remaining(type == QueueType::BuildingProQue ? 30 : 200 * int(type));
        entry.Desc = {
            i18n("lab_queue_upgrade_desc", {{"name", objectName(20000 + int(type))}, {"level", 12}})};
        // The rows are only looked at, so they need no callback.
        page.addRow<TimeLBMainWidget>(entry, nullptr);
    }
}

void addTabsAndMenu(UIListView& page) {
    // The same five titles go to bars of three, four and five tabs, so the smaller bars are given
    // more titles than they have buttons.
    const TabBar::Titles titles{objectName(objectCateID::FOOD), objectName(objectCateID::WOOD),
                                i18n("btn_title_speedup"), objectName(objectCateID::ORE),
                                objectName(objectCateID::GOLD)};
    auto& three = page.addRow<TabBarThreeBtnLayer>();
    three.setTitle(titles);
    three.setNotice2(5);
    page.addRow<TabBarFourBtnLayer>().setTitle(titles);
    auto& five = page.addRow<TabBarFiveBtnLayer>();
    five.setTitle(titles);
    five.showSelected(3);
    // A count of three digits tries the badge's width.
    page.addRow<MenuCell>(MenuItem{objectName(item), "icon_quest.png"}, 600).setBadgeCount(120);
    page.addRow<BtnMoreInfoWidget>(nullptr, Size(600, 64));
}

void addTextsAndObjects(UIListView& page) {
    const std::string text = i18n("tip_cancle_content");
    page.addRow<SubTitleWidget>(objectName(item));
    page.addRow<DescriptionWidget>(DescriptionWidget::Options{580, text});
    page.addRow<LabelDescriptionLayer>(text);
    page.addRow<StarTextWidget>(StarTextWidget::Options{{520, 60}, {text}});
    // A plain node serves as one row for several icons. It has no layout of its own, so its size
    // and the place of each icon are set by hand; the 106 wide icon, for instance, has its centre
    // at 53.
    const NodePtr shelf = make<Node>();
    Node& icons = *shelf;
    icons.setSize({600, 106});
    page.insertRowView(shelf);
    icons.add<ItemIcon>(item, true, true, Size(106, 106)).setPosition({53, 53});
    icons.add<ObjectIconView>(objectCateID::GOLD).setX(130);
    icons.add<ObjectIconView>(gem).setX(260);
    auto& wheels = icons.add<NumScrollView>();
    wheels.align(anchor::left, {400, 53});
    // The wheels are held by their left edge, so their number grows to the right, away from the
    // icons.
    wheels.refreshView(2450);
    page.addRow<ObjectInfoSimpleView>(item);
    page.addRow<ObjectStateView>(gem, false);
    page.addRow<SingleCell>(SingleCell::Data{item, text, "1,200", true});
    // The box is shown as claimable so that its button is drawn too. The listener does nothing, as
    // nobody taps it.
    page.addRow<RewardListWidget>(RewardListWidget::Options{.title = objectName(gem),
                                                            .listener = [](auto&, auto&) {},
                                                            .list = {objectName(item), text},
                                                            .status = RewardListWidget::Status::Claimable});
}

class GalleryTest : public ScreenTest {
protected:
    // Removing the old ground takes the list on it away as well, so a reference to an earlier page
    // must not be used after this call. The first call may find nothing to remove.
    static UIListView& newPage() {
        if (auto* old = findOnScene<ColorLayer>()) old->removeSelf();
        auto& ground = currentScene().add<ColorLayer>(Color::hex(0x1a2128));
        auto& page = ground.add<UIListView>(Rect(screenSize()));
        page.setItemGap(8);
        return page;
    }

    void inspect(const std::string& name) {
        // The scene runs on before the picture and the check, so that both see the widgets in the
        // same later state and not as they were first added.
        play(5.5);
        shot(name);
        EXPECT_THAT(untidyLabels(), testing::IsEmpty()) << name;
    }
};

TEST_F(GalleryTest, EveryWidgetFitsItsTextsInBothLanguages) {
    for (const auto& [language, code] : {std::pair{Language::English, "en"}, {Language::Chinese, "zh"}}) {
        // Must come before the pages are built, since the widgets are given their texts while
        // being made.
        startGame(net, language);
        UIListView& bars = newPage();
        addBars(bars);
        addTabsAndMenu(bars);
        inspect(std::string("bars_") + code);
        addTextsAndObjects(newPage());
        inspect(std::string("objects_") + code);
        // The picker has two forms, and each language shows one: for use in English, the other in
        // Chinese. It opens over the page of objects, which stays behind it.
        openWindow<ResourceUseLayer>({.isUse = language == Language::English, .id = item});
        inspect(std::string("picker_") + code);
    }
}

}  // namespace

}  // namespace lantern
