#pragma once

#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// What one rank may do: a row for each of the alliance's operations, marked yes or no.
class AllianceRightInfoController : public SimpleControllerBase {
public:
    explicit AllianceRightInfoController(std::optional<int> position = std::nullopt)
        : SimpleControllerBase("alliance_right_info.json"), position_(position) {}

private:
    void viewDidLoad() override;

    std::optional<int> position_;
};

}  // namespace lantern
