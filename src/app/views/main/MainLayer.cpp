#include "app/views/main/MainLayer.h"

#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"

namespace lantern {

void MainLayer::setUp() {
    setName("MainLayer");
    stage().mainLayer = weak(*this);
    add<UINavigationController>();
}

}  // namespace lantern
