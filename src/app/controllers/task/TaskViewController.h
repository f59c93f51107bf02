#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class TaskCell;

/// The task hub: the recommended tasks, then the empire, daily and alliance categories. It holds no state of
/// its own; its blocks and rows keep themselves current.
class TaskViewController : public SimpleControllerBase {
public:
    TaskViewController() : SimpleControllerBase("ren_wu_jie_mian.json") {}

private:
    void viewDidLoad() override;
    void leadToDaily(TaskCell& cell);
    static bool isDailyUnderWay();
};

}  // namespace lantern
