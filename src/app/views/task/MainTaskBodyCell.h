#pragma once

#include "app/models/task/TaskItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A head of the empire task list: the finished tasks, or one kind.
class MainTaskHeadCell : public LayoutView {
public:
    explicit MainTaskHeadCell(int kind);
};

/// One empire task of the list, with its claim while it is finished.
class MainTaskBodyCell : public LayoutView {
public:
    explicit MainTaskBodyCell(TaskItem task);

protected:
    void setUp() override;

private:
    void claim();

    TaskItem task_;
};

}  // namespace lantern
