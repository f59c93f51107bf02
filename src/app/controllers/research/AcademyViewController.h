#pragma once

#include "app/controllers/city/BuildingBaseController.h"
#include "app/models/queue/TimerItem.h"

namespace lantern {

class TimeLBSpeedUpAndCancelView;

/// The academy: the running research, and the three trees to choose the next one from.
class AcademyViewController : public BuildingBaseController {
public:
    explicit AcademyViewController(IdPair academy);

private:
    void viewDidLoad() override;
    void listCategories();
    void showResearch();
    void showTimer(const TimeInfo& timeInfo);
    void addGuide();

    TimeLBSpeedUpAndCancelView* timer_ = nullptr;
};

}  // namespace lantern
