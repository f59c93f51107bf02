#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// An alliance event: the alliance's points with the tasks that earn them, the tiers' rewards, the prizes of
/// the best alliances and the members who take part. It shows the rankings that were stored when it opened;
/// the members are the last member ranking that came, whatever its event.
class ActivityAllianceController : public SimpleControllerBase {
public:
    explicit ActivityAllianceController(int sign);

private:
    void viewDidLoad() override;

    int sign_;
};

}  // namespace lantern
