#pragma once

#include "app/views/LoadingBar/LoadingBarBase.h"

namespace lantern {

/// The golden bar of VIP points. It has no light.
class LoadingBarVip : public LoadingBarBase {
public:
    LoadingBarVip() : LoadingBarBase("loadingbar_vip.json") { removeLightEffect(); }
};

}  // namespace lantern
