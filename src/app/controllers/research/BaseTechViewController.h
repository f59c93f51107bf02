#pragma once

#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/research/TechConfig.h"
#include "protocol/IdPair.h"

namespace lantern {

/// A screen of one fixed tree. With a hero it also shows the skill points, and a button that resets them.
class BaseTechViewController : public SimpleControllerBase {
protected:
    explicit BaseTechViewController(const TechTree& tree, std::optional<IdPair> hero = {});
};

}  // namespace lantern
