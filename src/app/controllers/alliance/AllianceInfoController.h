#pragma once

#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"

namespace tutorial {
class AllianceInfoPB;
}

namespace lantern {

/// One alliance's page, drawn from its record whenever the record changes. A player without an alliance
/// applies to it here, or joins it at once when it admits anyone; anyone may write to its president.
class AllianceInfoController : public SimpleControllerBase {
public:
    explicit AllianceInfoController(std::optional<int> aid = std::nullopt);

private:
    void viewDidLoad() override;

    void refreshView();
    void showLeader();
    void updateBtnState(const tutorial::AllianceInfoPB& info);
    void mailLeader();

    int aid_ = 0;
    int leaderID_ = 0;
    bool loaded_ = false;
};

}  // namespace lantern
