#pragma once

#include <optional>

#include "sandbox/Player.h"

namespace lantern::sandbox::kingdom {

/// The research that a lord would study next: of those whose next level it may begin and pay for, the one
/// of the category its temper favours, the quickest first. None while its academy studies something.
std::optional<int> nextStudy(Player& lord, int temper);

}  // namespace lantern::sandbox::kingdom
