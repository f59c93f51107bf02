#pragma once

#include <optional>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "engine/Geometry.h"

namespace lantern {

class DailyTaskCell;
class TimeLoadingBarWithSpeed;
struct TaskCategoryRecord;

/// The daily or the alliance quests, as the server last sent them: start one, follow and speed up the
/// running one, claim, finish at once under VIP, and draw a new set. It keeps no quest state of its own.
class DaliyTaskController : public SimpleControllerBase {
public:
    explicit DaliyTaskController(int cateid) : SimpleControllerBase("ren_wu.json"), cateid_(cateid) {}

private:
    void viewDidLoad() override;
    void onListChanged();
    void showBar(const TaskCategoryRecord* record);
    void fitList(bool runs);
    void showResetLine();
    void showRows(const TaskCategoryRecord* record);
    void rowResized(DailyTaskCell& row);
    void refresh();
    void explain();
    void pointAtFirstQuest();
    std::vector<DailyTaskCell*> rows();

    int cateid_;
    TimeLoadingBarWithSpeed* bar_ = nullptr;
    DailyTaskCell* openRow_ = nullptr;
    bool hasPointed_ = false;
    /// The list's height beside the bar, and without it.
    std::optional<std::pair<double, double>> listHeights_;
};

}  // namespace lantern
