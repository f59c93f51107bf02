#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// An established account begins with the mail of a city of some years: one of every kind that the mailbox
/// shows, reports of battles won and lost, scouting of a city, a camp and a field, warnings, letters, gifts
/// and notices, each naming the kingdom's real lords and places.
void addFirstMailbox(Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom
