#pragma once

#include "framework/ui/UIListView.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The castle's cards: the city, its fighting strength and each resource. The city's name and the owned
/// amounts stay current; the other figures are those of the moment when it was made.
class MainDetailLayer : public UIListView {
public:
    MainDetailLayer(IdPair castle, Size size);
};

}  // namespace lantern
