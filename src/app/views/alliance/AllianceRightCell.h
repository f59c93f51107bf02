#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A rank of the overview of rights. A drag that starts on its button still scrolls the list.
class AllianceRightCell : public LayoutView {
public:
    explicit AllianceRightCell(int position);
};

}  // namespace lantern
