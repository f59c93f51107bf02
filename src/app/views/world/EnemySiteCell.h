#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// An enemy: where the enemy's city is, once its record has come; go there, see the profile, or remove it.
class EnemySiteCell : public LayoutView {
public:
    explicit EnemySiteCell(int playerID);

private:
    void showCity();

    int playerID_;
};

}  // namespace lantern
