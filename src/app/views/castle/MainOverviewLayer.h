#pragma once

#include <string>

#include "framework/ui/UIListView.h"

namespace lantern {

/// Every building of the city with its level: those outside the walls, then those inside.
class MainOverviewLayer : public UIListView {
public:
    explicit MainOverviewLayer(Size size);

private:
    void addSection(std::string title, bool isInner);
};

}  // namespace lantern
