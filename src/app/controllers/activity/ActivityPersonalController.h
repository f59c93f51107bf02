#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// A personal event: the points so far with the tasks that earn them, the tiers' rewards and the prizes of
/// the best places, in one column. It shows the ranking that was stored when it opened.
class ActivityPersonalController : public SimpleControllerBase {
public:
    explicit ActivityPersonalController(int sign);

private:
    void viewDidLoad() override;

    int sign_;
};

}  // namespace lantern
