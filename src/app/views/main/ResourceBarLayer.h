#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The counters of the five resources. A tap on one leads to the ways of getting more.
class ResourceBarLayer : public LayoutView {
public:
    ResourceBarLayer();

    /// Whether the object is one of the five.
    static bool counts(int objectID);
    /// Null for any other object.
    Node* getResImg(int objectID);

private:
    void refreshResource();
    void openSoon(int resourceID);

    Ticket pendingOpen_;
};

}  // namespace lantern
