/*
 * Puts an object's icon into a layout and fills in its texts, which can be looked up again later;
 * the icon is made once.
 */
#include "app/views/general/ObjectInfoSimpleView.h"

#include "app/util/rules/descriptions.h"
#include "app/util/view/fitting.h"

namespace lantern {

ObjectInfoSimpleView::ObjectInfoSimpleView(int objectID, ObjectIconView::Options icon_param)
    : LayoutView("object_info.json"), objectID_(objectID) {
    // Overrides any ID in the given options, so that the icon and the texts belong to the same
    // object.
    icon_param.oid = objectID;
    addCentered(widget("panel_object_icon"), make<ObjectIconView>(icon_param));
    refreshView();
}

void ObjectInfoSimpleView::refreshView() {
    label("lab_object_name").setText(objectName(objectID_));
    label("lab_desc").setText(objectDescription(objectID_));
}

}  // namespace lantern
