#pragma once

#include <string>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// The base of a screen on which the advisor speaks. The screen's own content goes in "panel_content".
class CommonController : public UIViewController {
public:
    CommonController();

    void setDescription(std::string text) { label("lab_desc").setText(std::move(text)); }
};

}  // namespace lantern
