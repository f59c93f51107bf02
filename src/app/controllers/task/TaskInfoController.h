#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/task/TaskScreens.h"

namespace lantern {

/// One empire task in full: its picture, what it asks and what it pays. It shows the task as it was when
/// opened, and a claim goes back at once: the screen below shows the outcome when the answer comes.
class TaskInfoController : public SimpleControllerBase {
public:
    explicit TaskInfoController(TaskInfoRoute route)
        : SimpleControllerBase("di_guo_ren_wu_xian_qing.json"), route_(std::move(route)) {}

private:
    void viewDidLoad() override;
    void showRewards();

    TaskInfoRoute route_;
};

}  // namespace lantern
