#include "app/views/general/ObjectInfoSimpleView.h"

#include "app/config/general/DescriptionLT.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/fitting.h"

namespace lantern {

ObjectInfoSimpleView::ObjectInfoSimpleView(int objectID, ObjectIconView::Options icon_param)
    : LayoutView("object_info.json"), objectID_(objectID) {
    icon_param.oid = objectID;
    addCentered(widget("panel_object_icon"), make<ObjectIconView>(icon_param));
    refreshView();
}

void ObjectInfoSimpleView::refreshView() {
    const auto& descriptions = lookup<DescriptionLT>();
    label("lab_object_name").setText(descriptions.GetName(objectID_));
    label("lab_desc").setText(descriptions.GetDes(objectID_));
}

}  // namespace lantern
