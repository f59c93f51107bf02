/*
 * Chooses the pictures for an object's icon layers from its category, its quality and the owner's
 * replacements. Without an object ID the layout stays as it was loaded.
 */
#include "app/views/general/ObjectIconView.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/cityResources.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"

namespace lantern {

namespace {

bool isResource(int objectID) {
    const int cateID = ItemLibClassify::GetCateIDOID(objectID);
    return isCityResource(cateID) || cateID == objectCateID::GOLD;
}

}  // namespace

ObjectIconView::ObjectIconView(const Options& options) : LayoutView("object_icon.json") {
    if (!options.oid) return;
    const int objectID = *options.oid;
    setFrameTexture(options.obj_frame);
    // A resource or gold shows its own large picture even if the owner gave another; for other
    // objects a given picture wins.
    setObjectTexture(options.obj_icon.empty() || isResource(objectID) ? pictureOf(objectID)
                                                                      : options.obj_icon);
    if (options.bkVisible)
        setObjectBkTexture(options.obj_bk.empty() ? ItemLibClassify::getQualityFrame(objectID)
                                                  : options.obj_bk);
    // Decided by the category alone, after the pictures are set: a gem's background is hidden.
    setBkVisible(ItemLibClassify::GetCateIDOID(objectID) != objectCateID::GEM);
}

std::string ObjectIconView::pictureOf(int objectID) {
    // The same test picks the large picture here, so other callers get what the view shows by
    // default.
    return objectIcon(objectID, {.isBig = isResource(objectID)});
}

void ObjectIconView::setPicture(std::string_view layer, std::string_view picture) {
    if (!picture.empty()) image(layer).setImage(picture);
}

}  // namespace lantern
