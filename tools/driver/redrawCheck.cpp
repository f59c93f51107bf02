/*
 * Checks partial redrawing by comparing the pixels it leaves with those of a full draw of the same
 * state.
 */
#include "tools/driver/redrawCheck.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/OffscreenDisplay.h"
#include "tools/driver/Session.h"
#include "tools/driver/Words.h"

namespace lantern::driver {

void drawAndCheck(Session& session) {
    engine().draw();
    auto* display = dynamic_cast<OffscreenDisplay*>(&session.display());
    if (!display) return;

    // Copied before the full draw below, which paints over the same display.
    const SdlPtr<SDL_Surface> drawn = display->copyPixels();
    engine().redrawAll();
    engine().draw();
    const OffscreenDisplay::Difference difference = display->differenceFrom(*drawn);
    const Rect& box = difference.box;
    // One differing pixel is enough to fail; the box encloses them for the message.
    if (difference.count > 0)
        throw Failure(
            fmt::format("{} pixels were not painted again, between {},{} and {},{} from the top left",
                        difference.count, box.x, box.y, box.right(), box.top()));
}

}  // namespace lantern::driver
