#pragma once

#include "app/views/general/ObjectIconView.h"

namespace lantern {

/// An object's icon beside its name and description.
class ObjectInfoSimpleView : public LayoutView {
public:
    explicit ObjectInfoSimpleView(int objectID, ObjectIconView::Options icon_param = {});

    void refreshView();

private:
    int objectID_;
};

}  // namespace lantern
