#include "app/views/LoadingBar/LoadingBarWithTip.h"

namespace lantern {

LoadingBarWithTip::LoadingBarWithTip(const Options& options)
    : LoadingBarBase("loadingbar_tip.json", options.size), BarTips(label("lab_tip"), options.tip) {
    // The layout is that of the timer bar, whose tip comes first.
    label("lab_countdown").setAlignment(TextAlign::Left);
    label("lab_tip").setAlignment(TextAlign::Right);
    setLBSize(size());
    setLBText(options.text);
}

}  // namespace lantern
