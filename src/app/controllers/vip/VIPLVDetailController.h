#pragma once

#include <string>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class StarTextWidget;

/// What one VIP level gives: its bonuses, then its rights. The arrows step through the levels 1 to 10 and
/// wrap round at both ends.
class VIPLVDetailController : public SimpleControllerBase {
public:
    explicit VIPLVDetailController(int level)
        : SimpleControllerBase("vip_detail_huadong.json"), viplv_(level) {}

private:
    void viewDidLoad() override;
    void setLayerData();
    void btnLeftCallBack();
    void btnRightCallBack();

    int viplv_;
    StarTextWidget* lines_ = nullptr;
};

/// The lines of a level: one per bonus, then one per right that the level has.
std::vector<std::string> vipLevelLines(int level);

}  // namespace lantern
