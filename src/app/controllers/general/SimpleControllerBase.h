#pragma once

#include <string_view>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// The usual base of a full screen: the common background, and over it the screen's own layout.
///
///     BarrackViewController::BarrackViewController() : SimpleControllerBase("junying.json") {
///         setTitle(i18n("barracks_title"));
///     }
class SimpleControllerBase : public UIViewController {
public:
    explicit SimpleControllerBase(std::string_view layoutFile = {}) : UIViewController("common_bk.json") {
        if (!layoutFile.empty()) loadLayout(layoutFile);
    }
};

}  // namespace lantern
