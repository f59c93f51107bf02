#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The president's list of members to hand the alliance to, made once from the cached member list.
class AllianceDemiseController : public SimpleControllerBase {
public:
    AllianceDemiseController() : SimpleControllerBase("alliance_demise.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
