#pragma once

#include <optional>
#include <set>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/task/TaskItem.h"

namespace lantern {

/// The empire tasks: the recommended one at the top, then the finished ones, then every task by kind. The
/// list grows ten tasks at a time as the player pulls past its end, so a long line opens as fast as a short
/// one.
class MainTaskController : public SimpleControllerBase {
public:
    static constexpr std::size_t pageSize = 10;

    MainTaskController() : SimpleControllerBase("di_guo_ren_wu.json") {}

private:
    struct Entry {
        const TaskItem* task = nullptr;
        int kind = 0;
    };

    void viewDidLoad() override;
    void rebuild();
    void showHeader();
    void showPlacedPages();
    void showNextPage();
    /// The head of its kind, if none stands yet, and then the task.
    void place(const Entry& entry);

    std::vector<Entry> entries_;
    std::size_t placed_ = 0;
    std::set<int> headedKinds_;
    std::optional<TaskItem> header_;
};

}  // namespace lantern
