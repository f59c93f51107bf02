#pragma once

#include <optional>
#include <string>

#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"

namespace lantern {

/// Asks for a new name for a city, or without one for the player. It closes on its button whether or not the
/// name is accepted.
class ChangeNameWindow : public WindowBase {
public:
    explicit ChangeNameWindow(std::optional<IdPair> city);

private:
    void rename(const std::string& typed) const;

    std::optional<IdPair> city_;
};

}  // namespace lantern
