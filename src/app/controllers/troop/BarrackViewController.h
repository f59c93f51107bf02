#pragma once

#include "app/controllers/troop/TrainingController.h"

namespace lantern {

/// Lists the troop kinds, a tier to a row, and the running training job.
class BarrackViewController : public TrainingController {
public:
    explicit BarrackViewController(IdPair barracks);

private:
    void viewDidLoad() override;
    void setTroopCountLab() override;
    void addGuide();
};

}  // namespace lantern
