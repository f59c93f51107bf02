#pragma once

#include "shell/Shell.h"

namespace lantern {

/// The stages that the game and the driver run.
Stages appStages();

}  // namespace lantern
