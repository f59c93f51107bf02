#pragma once

#include <functional>
#include <string>

namespace lantern {

/// The texts of the kind of buff that adds to this property.
std::string buffName(int propertyID);
std::string buffDescription(int propertyID);

/// Whether a new buff of this kind would take the place of a running one, which the player should confirm.
bool isBuffCover(int propertyID);

/// Runs `replace` if the player agrees to lose the running buff. A kind that has no name of its own goes by
/// that of the item.
void askToReplaceBuff(int propertyID, int itemID, std::function<void()> replace);

}  // namespace lantern
