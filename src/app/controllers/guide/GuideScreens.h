#pragma once

#include <memory>

#include "app/constant/WholeDefine.h"

namespace lantern {

class Node;

/// Offers a widget to the tutorial, which puts its pointer on it unless that guide is finished.
struct GuidePointerRoute {
    guideID guide{};
    std::weak_ptr<Node> widget{};
    bool needHide = false;
    /// The pointer goes into the widget's parent, at the widget's position.
    bool addToParent = false;
};

}  // namespace lantern
