/*
 * Gives the root node the screen's size, asked afresh each time.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace lantern {

Size Scene::size() const {
    return screenSize();
}

}  // namespace lantern
