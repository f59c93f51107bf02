#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The reward for binding the account: its one button logs a guest out so that the account can be bound at
/// the next login, claims the reward once bound, or shows that it has been claimed. It waits for the binding
/// status before it offers anything.
class BundingEmailController : public SimpleControllerBase {
public:
    BundingEmailController();

private:
    void viewDidLoad() override;
};

}  // namespace lantern
