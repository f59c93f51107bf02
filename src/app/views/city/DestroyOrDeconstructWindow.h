#pragma once

#include "app/constant/WholeDefine.h"
#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"

namespace lantern {

/// Offers the two ways to pull a building down: at once for an item, which it also sells, or for free in
/// time.
class DestroyOrDeconstructWindow : public WindowBase {
public:
    DestroyOrDeconstructWindow(IdPair building, int level);

private:
    void UpdateInfo();
    void btnDestroyCallBack();
    void demolish(ProductionMode mode);

    IdPair building_;
};

}  // namespace lantern
