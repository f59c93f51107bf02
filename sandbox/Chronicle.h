#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace lantern::sandbox {

class World;

/// What the kingdom's census asks of the families that keep marches and fight battles
/// (`world.service<Chronicle>()`). Where no family fills one in, the census counts none.
struct Chronicle {
    /// Marches under way, by the name of their kind ("attack", "gather", "scout", ...).
    std::function<std::map<std::string, std::int64_t>(World&)> marchesUnderWay;
    /// Since the kingdom began.
    std::function<std::int64_t(World&)> battlesFought;
};

}  // namespace lantern::sandbox
