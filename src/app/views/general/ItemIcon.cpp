/*
 * Stacks up to three sprites of one size in a node. A given picture replaces the one derived from
 * the object's ID, and the pointer of a layer that wasn't asked for stays null.
 */
#include "app/views/general/ItemIcon.h"

#include <string_view>

#include "app/config/ItemLibClassify.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/fitting.h"
#include "engine/Sprite.h"

namespace lantern {

ItemIcon::ItemIcon(int objectID, bool showBG, bool showFrame, Size size, const Images& images)
    : objectID_(objectID) {
    setSize(size);
    setAnchorPoint(anchor::center);
    const auto addLayer = [&](std::string_view given, std::string_view usual) {
        Sprite& layer = addCentered(*this, make<Sprite>(given.empty() ? usual : given));
        layer.setSize(size);
        return &layer;
    };
    // The order of these calls is the drawing order: frame at the back, then quality, then the
    // object on top.
    if (showFrame) frame_ = addLayer(images.frame, "obj_bk_large.png");
    if (showBG) quality_ = addLayer(images.quality, ItemLibClassify::getQualityFrame(objectID));
    item_ = addLayer(images.item, objectIcon(objectID));
}

}  // namespace lantern
