#pragma once

#include <string>
#include "app/config/general/DescriptionLT.h"

namespace lantern {

// What the tables say of any object, in the game's language.

std::string objectName(int objectID);
std::string objectDescription(int objectID);
std::string objectIcon(int objectID, const IconOptions& options = {});

}  // namespace lantern
