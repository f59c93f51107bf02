#pragma once

#include "app/controllers/general/CommonController.h"

namespace lantern {

class MenuScrollView;

/// Lists what could be done now, and leads there.
class ToDoController : public CommonController {
private:
    void viewDidLoad() override;
    void refreshView();

    MenuScrollView* menu_ = nullptr;
};

}  // namespace lantern
