#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/models/task/TaskItem.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class UIListView;

/// The block of the task hub that urges one empire task: a finished one to claim first, else the next to do.
/// It leaves the list by itself once there is no task left to urge; the hub asks `needAddToParent` after
/// making it, to know whether to add it at all.
class RecommendTask : public LayoutView {
public:
    explicit RecommendTask(UIListView& list);

    bool needAddToParent() const { return needAddToParent_; }

protected:
    /// How one block picks and shows its task; the battle block differs only here.
    struct Picks {
        std::function<std::optional<TaskItem>()> finished;
        std::function<std::optional<TaskItem>()> pending;
        std::string progressKey;
        bool showsDetailWhenFinished = true;
    };

    RecommendTask(UIListView& list, Picks picks);

    void setUp() override;
    virtual void showPicture(const TaskItem& task);
    virtual void openDetail(const TaskItem& task);

private:
    void pick();
    void showRewards(const TaskItem& task);
    void claim();
    void leaveList();

    UIListView* list_;
    Picks picks_;
    std::optional<TaskItem> task_;
    bool needAddToParent_ = true;
};

/// The same for the tasks out on the map, in their own order and with their own picture.
class RecommendBattleTask : public RecommendTask {
public:
    explicit RecommendBattleTask(UIListView& list);

private:
    void showPicture(const TaskItem& task) override;
    void openDetail(const TaskItem& task) override;

    std::string picture_;
};

}  // namespace lantern
