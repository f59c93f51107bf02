#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The president's list of members to hand the alliance to. It follows the member list, which may come after
/// the screen has opened.
class AllianceDemiseController : public SimpleControllerBase {
public:
    AllianceDemiseController() : SimpleControllerBase("alliance_demise.json") {}

private:
    void viewDidLoad() override;
    void showMembers();
};

}  // namespace lantern
