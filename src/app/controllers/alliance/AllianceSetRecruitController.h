#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The open-recruiting switch. It flips at the tap and is sent at once; a refusal puts it back.
class AllianceSetRecruitController : public SimpleControllerBase {
public:
    AllianceSetRecruitController();

private:
    void viewDidLoad() override;

    void btnTurnOnCheck();
    void showSwitch();

    bool turnOn_ = true;
};

}  // namespace lantern
