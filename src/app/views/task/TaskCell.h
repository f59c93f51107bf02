#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

class TimeLoadingBarBase;
struct TaskCategoryRecord;

/// One category of the task hub: its counts, the running quest's time and the time to the next list, and the
/// way into its screen. It redraws on every change of its category and reads the countdowns once a second.
class TaskCell : public LayoutView {
public:
    explicit TaskCell(int cateid);

protected:
    void setUp() override;

private:
    void refresh();
    void showTimes();
    void open();
    const TaskCategoryRecord* record() const;

    int cateid_;
    TimeLoadingBarBase* bar_ = nullptr;
};

}  // namespace lantern
