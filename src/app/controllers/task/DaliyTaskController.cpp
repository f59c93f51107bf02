/*
 * Shows the quest list of one category, daily or alliance, chosen by cateid_. Task events for that
 * category lead to onListChanged, which reads the record from TaskMgr again and updates timer bar,
 * reset line and rows; a one-second timer redraws the reset line alone. The record may be absent,
 * and each step then shows its empty state. Rows report size changes to rowResized, which tracks
 * the open one in openRow_. A refresh goes to TaskMgr directly when the needed item is owned,
 * otherwise through the item window.
 */
#include "app/controllers/task/DaliyTaskController.h"

#include <algorithm>
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/SpecialItem.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/LoadingBar/TimeLoadingBarWithSpeed.h"
#include "app/views/WindowView/WindowWithALabel.h"
#include "app/views/task/DailyTaskCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

bool isDaily(int cateid) {
    return cateid == objectCateID::DAILY_TASK;
}

void sendRefresh(int cateid, bool isAtonce) {
    if (isDaily(cateid))
        sharedMgr<TaskMgr>().RefreshDailyTask(isAtonce);
    else
        sharedMgr<TaskMgr>().RefreshAllianceTask(isAtonce);
}

}  // namespace

void DaliyTaskController::viewDidLoad() {
    setTitle(i18n("task_cate_" + std::to_string(cateid_)));
    onClick(button("btn_refresh"), [this] { refresh(); });
    onClick(button("btn_more"), [this] { explain(); });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == cateid_) onListChanged();
    });
    // The alliance list closes when the player is removed from the alliance; the daily list has no
    // such tie.
    if (!isDaily(cateid_))
        listen(gViewEvent(), [this](const ViewEventEnum::event_beremove_alliance&) { close(); });
    every(1, [this] { showResetLine(); });
    // The list is drawn once from what is held, without waiting for an event.
    onListChanged();
}

void DaliyTaskController::onListChanged() {
    const TaskCategoryRecord* record = sharedMgr<TaskMgr>().GetTaskList(cateid_);
    // The bar comes first because it sets the list's height, and showRows then reloads the list at
    // that size.
    showBar(record);
    showResetLine();
    showRows(record);
}

void DaliyTaskController::showBar(const TaskCategoryRecord* record) {
    const bool runs = record && record->timeInfo && record->timeInfo->interval() > 0;
    widget("panel_timer").setVisible(runs);
    fitList(runs);
    if (!runs) {
        // bar_ is emptied as the bar is removed, so the next running quest gets a new one and no
        // stale pointer stays.
        if (bar_) std::exchange(bar_, nullptr)->removeSelf();
        return;
    }
    if (bar_) return bar_->refreshView(record->timeInfo);
    Node& panel = widget("panel_timer");
    bar_ = &addCentered(panel, make<TimeLoadingBarWithSpeed>(TimeLoadingBarBase::Options{
                                   .timeInfo = record->timeInfo, .size = panel.size()}));
}

/// The list takes the bar's room while no quest runs; its bottom stays where it is.
void DaliyTaskController::fitList(bool runs) {
    UIListView& quests = list("list_quests");
    // Measured once, from the untouched layout: after the first setSize the list's height might no
    // longer be the original. With the panel's top at 700 and the list's bottom at 100, the tall
    // height is 600.
    if (!listHeights_) {
        const Node& panel = widget("panel_timer");
        const double panelTop = panel.toScreen({0, panel.size().height}).y;
        const double listBottom = quests.toScreen({0, 0}).y;
        listHeights_ = {quests.size().height, panelTop - listBottom};
    }
    const double height = runs ? listHeights_->first : listHeights_->second;
    quests.setSize({quests.size().width, height});
}

void DaliyTaskController::showResetLine() {
    const TaskCategoryRecord* record = sharedMgr<TaskMgr>().GetTaskList(cateid_);
    const bool resets = record && record->refreshTime && record->refreshTime->remaining() > 0;
    const std::string time = resets ? getTimeStringBySeconds(record->refreshTime->remaining()) : "";
    label("lab_resets").setText(resets ? i18n("task_resets_time", {{"time", time}}) : "");
    image("img_resets").setVisible(resets);
}

std::vector<DailyTaskCell*> DaliyTaskController::rows() {
    return list("list_quests").rows<DailyTaskCell>();
}

/// Rows keep their quest's key: when the same quests come in the same order they are only refilled.
void DaliyTaskController::showRows(const TaskCategoryRecord* record) {
    UIListView& quests = list("list_quests");
    // Rows may be destroyed below, so the pointer to the open one is dropped first.
    openRow_ = nullptr;
    const std::vector<TaskItem> fresh = record ? record->TaskList : std::vector<TaskItem>{};
    std::vector<DailyTaskCell*> held = rows();
    // Lengths count too, so one quest more or fewer means new rows.
    const bool sameKeys = std::ranges::equal(
        held, fresh, {}, [](const DailyTaskCell* row) { return DailyTaskCell::keyOf(row->quest()); },
        DailyTaskCell::keyOf);
    if (sameKeys) {
        for (std::size_t n = 0; n < held.size(); ++n)
            held[n]->refill(fresh[n]);
    } else {
        quests.removeAllItems();
        for (const TaskItem& quest : fresh)
            quests.addRow<DailyTaskCell>(quest, [this](DailyTaskCell& row) { rowResized(row); });
        pointAtFirstQuest();
    }
    quests.reload();
    quests.setScrollOffset(0);
}

/// Only the first list of the screen: rows drawn again later get no pointer.
void DaliyTaskController::pointAtFirstQuest() {
    const std::vector<DailyTaskCell*> shown = rows();
    // An empty list does not use up the pointer; it waits for the first list with a row.
    if (hasPointed_ || shown.empty()) return;
    hasPointed_ = true;
    openScreen(GuidePointerRoute{.guide = guideID::op_FinishDailyQuest,
                                 .widget = weak(shown.front()->button("btn_action"))});
}

/// At most one row shows its rewards.
void DaliyTaskController::rowResized(DailyTaskCell& row) {
    if (row.isDetailOpen()) {
        // openRow_ is changed before the earlier row closes. If closing calls back here, the
        // earlier row is no longer openRow_ and the new entry survives.
        DailyTaskCell* earlier = std::exchange(openRow_, &row);
        if (earlier && earlier != &row) earlier->toggleDetail();
    } else if (openRow_ == &row) {
        openRow_ = nullptr;
    }
}

void DaliyTaskController::refresh() {
    const int item = isDaily(cateid_) ? SpecialItem::DAILY_PORTIAL : SpecialItem::ALLIANCE_PORTIAL;
    if (ownedCount(item) > 0) {
        WaitingView::startWaiting(button("btn_refresh"));
        return sendRefresh(cateid_, false);
    }
    // The callback holds only the category, not this screen, so it does not depend on the screen
    // still being open.
    openScreen(PropWindowRoute{.objID = item, .title = objectName(item), .funUse = [cateid = cateid_] {
                                   sendRefresh(cateid, true);
                               }});
}

void DaliyTaskController::explain() {
    const std::string topic = isDaily(cateid_) ? "task_daily_info_" : "task_alliance_info_";
    openWindow<WindowWithALabel>(i18n(topic + "title"), i18n(topic + "desc"), WindowType::Medium);
}

}  // namespace lantern
