#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// Lords first move against an account this long after it began, so that its first hours are its own.
inline constexpr std::int64_t GraceSeconds = 3 * 3600;
/// An absence longer than this is summarised for the lords among themselves.
inline constexpr std::int64_t LongAbsence = 6 * 3600;

/// The lords' turns, their moves against the players, and what a newcomer finds: each a real request
/// through the player's own rules, and none that the sandbox cannot serve.
void addLives(Sandbox& sandbox);

/// After a long absence: the lords' turns that fell in it are not played; each lord gains what its turns
/// would about have brought, and takes up its turns from now. The players' own events stay on the timeline
/// and are played exactly.
void summariseAbsence(Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom
