#include "app/controllers/general/CommonController.h"

#include "engine/ClipNode.h"
#include "framework/ui/UIImage.h"

namespace lantern {

namespace {

constexpr double portraitRadius = 50;
/// Larger than the disc, so that the picture's square rim is cut off.
constexpr Size portraitSize{114, 114};

}  // namespace

CommonController::CommonController() : UIViewController("common_bk_2.json") {
    Node& frame = widget("img_executive");
    auto& disc = frame.add<ClipNode>();
    disc.setPosition(frame.size().center());
    disc.setClipCircle({}, portraitRadius);
    disc.add<UIImage>("avatar_10004.png").setSize(portraitSize);
}

}  // namespace lantern
