#pragma once

#include "app/controllers/troop/TrainingController.h"

namespace lantern {

/// Lists the trap kinds and the running trap job. No more can be ordered than the wall has room for.
class CityWallController : public TrainingController {
public:
    explicit CityWallController(IdPair wall);

private:
    void setTroopCountLab() override;
    std::optional<Amount> limit() const override;
    Amount capacity() const;
};

}  // namespace lantern
