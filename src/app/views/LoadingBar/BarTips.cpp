#include "app/views/LoadingBar/BarTips.h"

#include <utility>

#include "app/util/view/fitting.h"
#include "engine/Action.h"
#include "engine/Label.h"

namespace lantern {

namespace {

/// Each tip has its turn; it comes and goes quickly and stands whole between, so that it can be read over
/// the fill as well as over the track.
constexpr double turnSeconds = 4;
constexpr double fadeSeconds = 0.4;
/// A tip such as a march's place is rather shrunk a little than cut.
constexpr double tipLeastScale = 0.8;

}  // namespace

BarTips::BarTips(Label& label, Tips tips) : label_(label) {
    if (auto* text = std::get_if<std::string>(&tips))
        setTipText(std::move(*text));
    else
        turns_ = std::get<std::vector<std::string>>(std::move(tips));
    changeTip();
}

void BarTips::setTipText(std::string text) {
    label_.setText(std::move(text));
}

void BarTips::runTipAction() {
    label_.stopAllActions();
    next_ = 0;
    changeTip();
    label_.runAction(forever(sequence(fadeIn(fadeSeconds), delay(turnSeconds - 2 * fadeSeconds),
                                      fadeOut(fadeSeconds), call([this] { changeTip(); }))));
}

void BarTips::changeTip() {
    if (turns_.empty()) return;
    setShortenedText(label_, turns_[next_], tipLeastScale);
    next_ = (next_ + 1) % turns_.size();
}

}  // namespace lantern
