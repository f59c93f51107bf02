#pragma once

namespace lantern::driver {

class Session;

/// Draws what changed since the last frame, then the whole screen, and throws a `Failure` where the two
/// differ: a part that should have been painted again and was not. A display in a window is only drawn.
void drawAndCheck(Session& session);

}  // namespace lantern::driver
