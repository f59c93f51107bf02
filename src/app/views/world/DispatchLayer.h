#pragma once

#include "app/models/march/MarchRecord.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// One march on the map: whose, where to and how long still, and for the player's own the recall and the
/// speed-up. It follows the march's newer records, and closes when the march ends or stops.
class DispatchLayer : public WindowBase {
public:
    explicit DispatchLayer(MarchRecord march);

private:
    void takeLive(bool fromOrigin);
    void showTime();
    void recall();
    void speedUp();

    MarchRecord march_;
};

}  // namespace lantern
