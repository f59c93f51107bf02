#include "app/controllers/task/MainTaskController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/task/TaskScreens.h"
#include "app/logic/task/TaskLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/task/MainTaskBodyCell.h"
#include "app/views/task/taskPictures.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int finishedSection = 3;

const std::vector<TaskItem>& empireTasks() {
    static const std::vector<TaskItem> none;
    const TaskCategoryRecord* record = sharedMgr<TaskMgr>().GetTaskList(objectCateID::EMPIRE_TASK);
    return record ? record->TaskList : none;
}

}  // namespace

void MainTaskController::viewDidLoad() {
    setTitle(i18n("task_cate_2610"));
    onClick(button("btn_obj_info"), [this] {
        if (header_) openScreen(TaskInfoRoute{*header_});
    });
    onClick(button("btn_obj_finish"), [this] {
        if (header_) sharedMgr<TaskMgr>().GetTaskReward(*header_);
    });
    list("list_tasks").onScroll([this](const ScrollEvent& event) {
        if (event.type == ScrollEvent::Type::ScrollToBottomEnd) showNextPage();
    });
    listen(sharedMgr<TaskMgr>(), [this](const TaskEvent& event) {
        if (event.CateID == objectCateID::EMPIRE_TASK) rebuild();
    });
    rebuild();
}

/// The tasks by kind, construction first. They point into the manager's record, which stays as it is until
/// its next change, and every change rebuilds the list.
void MainTaskController::rebuild() {
    const TaskLogic::TasksByKind byKind = TaskLogic::GetCTCList(empireTasks());
    entries_.clear();
    const auto add = [this](const TaskLogic::TaskRefs& tasks, EmpireTaskKinds kind) {
        for (const TaskItem* task : tasks)
            entries_.push_back({task, static_cast<int>(kind)});
    };
    add(byKind.construction, EmpireTaskKinds::construction);
    add(byKind.technology, EmpireTaskKinds::technology);
    add(byKind.collection, EmpireTaskKinds::collection);
    showHeader();
    showPlacedPages();
}

/// A finished recommended task comes first, with its claim, as in the hub.
void MainTaskController::showHeader() {
    const std::optional<TaskItem> finished = TaskLogic::GetrEecommendFinishTask();
    header_ = finished ? finished : TaskLogic::GetRecommendTask();
    const bool shown = header_.has_value();
    label("lab_obj_name").setVisible(shown);
    label("lab_obj_describe").setVisible(shown);
    button("btn_obj_info").setVisible(shown);
    image("btn_arrow").setVisible(shown && !finished);
    button("btn_obj_finish").setVisible(finished.has_value());
    if (!shown) return;
    label("lab_obj_name").setText(objectName(header_->ObjectID));
    label("lab_obj_describe").setText(objectDescription(header_->ObjectID));
    showTaskPicture(widget("img_obj_icon"), header_->ObjectID);
}

/// A first page on opening. A change of the tasks, such as a building finished meanwhile, keeps the pages the
/// player has pulled in and the place the list was scrolled to.
void MainTaskController::showPlacedPages() {
    UIListView& tasks = list("list_tasks");
    const double offset = tasks.scrollOffset();
    tasks.removeAllItems();
    tasks.addRow<MainTaskHeadCell>(finishedSection);
    for (const TaskItem& task : TaskLogic::GetFinishedTask(empireTasks()))
        tasks.addRow<MainTaskBodyCell>(task);
    headedKinds_.clear();
    placed_ = std::max(placed_, pageSize);
    for (std::size_t n = 0; n < std::min(placed_, entries_.size()); ++n)
        place(entries_[n]);
    tasks.reload();
    tasks.setScrollOffset(offset);
}

void MainTaskController::showNextPage() {
    UIListView& tasks = list("list_tasks");
    const double offset = tasks.scrollOffset();
    std::size_t added = 0;
    for (; added < pageSize && placed_ < entries_.size(); ++added)
        place(entries_[placed_++]);
    if (added == 0) return;
    tasks.reload();
    // The view stays where it was, and the new tasks follow below it.
    tasks.setScrollOffset(offset);
}

void MainTaskController::place(const Entry& entry) {
    UIListView& tasks = list("list_tasks");
    if (headedKinds_.insert(entry.kind).second) tasks.addRow<MainTaskHeadCell>(entry.kind);
    tasks.addRow<MainTaskBodyCell>(*entry.task);
}

}  // namespace lantern
