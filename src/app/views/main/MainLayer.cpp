#include "app/views/main/MainLayer.h"

#include "app/constant/macros.h"
#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/views/city/MainCityLayer.h"

namespace lantern {

void MainLayer::setUp() {
    setName("MainLayer");
    stage().mainLayer = weak(*this);
    add<MainCityLayer>().setY(macros::scrollView_common_posy);
    add<UINavigationController>();
}

}  // namespace lantern
