#pragma once

#include <optional>

#include "app/models/httpnet/CheckVersion.h"
#include "engine/Node.h"

namespace lantern {

/// Behind the closed clouds and the login's backdrop, checks the version and logs in with the account and
/// server of the last game.
class EnterForegroundLayer : public Node {
private:
    void setUp() override;

    std::optional<CheckVersion> versionCheck_;
};

}  // namespace lantern
