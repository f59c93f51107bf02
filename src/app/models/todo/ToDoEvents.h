#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern::ViewEventEnum {

/// Something has become worth doing, or has ceased to be.
struct event_todo_status_change {
    todoCate todo_cate{};
    bool status = false;
};

}  // namespace lantern::ViewEventEnum
