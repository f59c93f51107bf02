#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The alliance's introduction, sent as typed; the screen stays open.
class AllianceDescribeController : public SimpleControllerBase {
public:
    AllianceDescribeController() : SimpleControllerBase("you_jan_2.json") {}

    static constexpr std::size_t limit = 150;

private:
    void viewDidLoad() override;
    void onCleanup() override;

    void showCount();
    void btnConfirmCheck();
};

}  // namespace lantern
