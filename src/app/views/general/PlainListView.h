#pragma once

#include "framework/ui/UIListView.h"

namespace lantern {

using PlainListView = UIListView;

}  // namespace lantern
