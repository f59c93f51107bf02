#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// Takes the player to where a reminder is acted on.
void jumpTo(todoCate cate);

/// The reminders that have somewhere to lead in this build; the player is not troubled with the others.
std::vector<todoCate> withDestination(std::vector<todoCate> cates);

}  // namespace lantern
