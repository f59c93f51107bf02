#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// Takes the player to where a reminder is acted on.
void jumpTo(todoCate cate);

}  // namespace lantern
