#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// The lords' words: lines in the kingdom's channel and their alliances', the kingdom's news among them,
/// answers to what players say there, a letter now and then, and an answer to every letter they are sent.
/// Each is a line of their phrase book, said or sent by a real request: what they say in the kingdom's
/// language, what they write in that of their names.
void addVoices(Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom
