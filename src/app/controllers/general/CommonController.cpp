#include "app/controllers/general/CommonController.h"

#include "engine/ClipNode.h"
#include "framework/ui/UIImage.h"

namespace lantern {

namespace {

constexpr double portraitRadius = 50;

}  // namespace

CommonController::CommonController() : UIViewController("common_bk_2.json") {
    Node& frame = widget("img_executive");
    auto& disc = frame.add<ClipNode>();
    disc.setPosition(frame.size().center());
    disc.setClipCircle({}, portraitRadius);
    disc.add<UIImage>("avatar_10004.png").setSize({2 * portraitRadius, 2 * portraitRadius});
}

}  // namespace lantern
