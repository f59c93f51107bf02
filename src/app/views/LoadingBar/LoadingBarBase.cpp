#include "app/views/LoadingBar/LoadingBarBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/fitting.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {

namespace {

constexpr double lightScale = 1.2;
/// Keeps the light of an empty bar inside the track's round end.
constexpr double lightInset = 10;
/// How far behind the light its sparks fly; they show once the fill is long enough to hold them.
constexpr double sparkTrail = 36;
/// Between the track's ends and the texts.
constexpr double textMargin = 15;
/// At the end where the fill starts, a text begins beyond the light of an empty bar.
constexpr double startMargin = 32;
/// Between a tip and the other text.
constexpr double textGap = 10;

Size grown(Size size, Vec2 growth) {
    return {size.width + growth.x, size.height + growth.y};
}

/// Puts a label at an end of the track, or in its middle, its text against that end.
void placeText(Label& label, TextAlign end, double width, Size track, bool fillsFromRight) {
    label.setWraps(false);
    // The end is chosen for the game's language already, so a row that reads from the right turns nothing.
    label.setAlignment(end);
    label.setBox({width, track.height});
    const double middle = track.height / 2;
    const double leftMargin = fillsFromRight ? textMargin : startMargin;
    const double rightMargin = fillsFromRight ? startMargin : textMargin;
    switch (end) {
        case TextAlign::Left: label.align(anchor::left, {leftMargin, middle}); break;
        case TextAlign::Center: label.align(anchor::center, track.center()); break;
        case TextAlign::Right: label.align(anchor::right, {track.width - rightMargin, middle}); break;
    }
}

double naturalWidth(const Label& label) {
    return std::ceil(oneLineWidth(label, label.text()));
}

/// Where the label's letters are, on the screen.
Rect lettersOf(const Label& label) {
    const Rect letters = label.textBounds();
    const Vec2 from = label.toScreen(letters.origin());
    const Vec2 to = label.toScreen({letters.right(), letters.top()});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

}  // namespace

LoadingBarBase::LoadingBarBase(const Options& options)
    : LoadingBarBase(layoutOf(options.lbType), options.size) {
    setLBText(options.text);
}

LoadingBarBase::LoadingBarBase(std::string_view layoutFile, std::optional<Size> size)
    : LayoutView(layoutFile),
      track_(widget("panel_progressbar")),
      fill_(progress("progressbar")),
      light_(image("img_progress_light")),
      text_(label("lab_countdown")),
      tip_(track_.find<Label>("lab_tip")) {
    light_.setScale(lightScale);
    light_.setFlipX(fill_.fillsFromRight());
    fill_.setPercent(0);
    addLightEffect();
    setLBSize(size.value_or(this->size()));
}

std::string_view LoadingBarBase::layoutOf(BarKind kind) {
    return kind == BarKind::round_edge ? "laodingbar_common_2.json" : "loadingbar_common.json";
}

void LoadingBarBase::setLBPercent(double percent) {
    fill_.setPercent(std::abs(percent));
    placeLight();
}

double LoadingBarBase::percent() const {
    return fill_.percent();
}

void LoadingBarBase::setLBText(std::string text) {
    text_.setText(std::move(text));
    // Beside a tip the text keeps what it needs, so that the tip has the rest. A countdown keeps its length
    // for a long while, and is measured again only when that changes.
    if (tip_ && text_.text().size() != measuredLength_) {
        measuredLength_ = text_.text().size();
        if (naturalWidth(text_) > textWidth_) placeTexts(track_.size());
    }
    placeLight();
}

void LoadingBarBase::refreshView(double percent, std::string text) {
    setLBPercent(percent);
    setLBText(std::move(text));
}

void LoadingBarBase::setLBTexture(std::string_view barImage, std::string_view backgroundImage) {
    if (!barImage.empty()) fill_.setImage(barImage);
    if (!backgroundImage.empty()) image("img_progressbar_bk").setImage(backgroundImage);
}

void LoadingBarBase::setLBSize(Size size) {
    const Vec2 growth = size.at(anchor::topRight) - this->size().at(anchor::topRight);
    Node& panel = widget("panel");
    Node* ground = findWidget("img_panel_bk");
    for (const NodePtr& beside : panel.children()) {
        if (beside.get() == &track_ || beside.get() == ground) continue;
        const bool follows = beside->position().x > track_.position().x;
        beside->setPosition(beside->position() + Vec2(follows ? growth.x : 0, growth.y / 2));
    }
    if (ground) ground->align(anchor::center, size.center()).setSize(size);
    panel.setSize(size);
    setSize(size);
    resizeTrack(grown(track_.size(), growth));
}

void LoadingBarBase::resizeTrack(Size size) {
    const Vec2 growth = size.at(anchor::topRight) - track_.size().at(anchor::topRight);
    track_.setSize(size);
    for (Node* layer : {&widget("img_progressbar_bk"), static_cast<Node*>(&fill_)}) {
        layer->setSize(grown(layer->size(), growth));
        layer->setPosition(size.center());
    }
    placeTexts(size);
    placeLight();
}

void LoadingBarBase::placeTexts(Size track) {
    const double room = track.width - startMargin - textMargin;
    if (!tip_) {
        placeText(text_, text_.style().align, room, track, fill_.fillsFromRight());
        return;
    }
    textWidth_ = std::min(room, std::max(textWidth_, naturalWidth(text_)));
    // Where the game reads from the right, the tip, which names what the bar counts, comes first.
    const bool fromRight = readsRightToLeft(gModuleMgr().services().language);
    const TextAlign textEnd = fromRight ? TextAlign::Left : text_.style().align;
    const TextAlign tipEnd = fromRight ? TextAlign::Right : tip_->style().align;
    placeText(text_, textEnd, textWidth_, track, fill_.fillsFromRight());
    placeText(*tip_, tipEnd, std::max(1.0, room - textWidth_ - textGap), track, fill_.fillsFromRight());
}

void LoadingBarBase::placeLight() {
    const Rect full = fill_.boundingBox();
    const double reach = full.width * percent() / 100;
    // The light leads the fill, from whichever end it starts.
    const double fromStart = std::max(lightInset, reach);
    light_.setPosition(
        {fill_.fillsFromRight() ? full.right() - fromStart : full.x + fromStart, full.center().y});
    // Under the texts the light would wash their letters out.
    const bool underWords = liesUnderWords(light_.screenBox());
    light_.setVisible(lightEffect_ && !underWords);
    if (!lightEffect_) return;
    lightEffect_->setPosition(light_.position());
    lightEffect_->setVisible(reach >= sparkTrail && !underWords);
}

bool LoadingBarBase::liesUnderWords(const Rect& box) const {
    return std::ranges::any_of(std::array<const Label*, 2>{&text_, tip_}, [&box](const Label* words) {
        return words && words->isVisible() && !words->text().empty() && box.intersects(lettersOf(*words));
    });
}

void LoadingBarBase::addLBUpdateEventListener(std::function<void(double)> listener) {
    updateListener_ = std::move(listener);
}

void LoadingBarBase::setScheduleTime(double seconds) {
    interval_ = seconds;
    if (timer_.active()) startTimer();
}

void LoadingBarBase::startTimer() {
    stopTimer();
    timer_ = every(interval_, [this] { timeQueueUpdate(); });
}

void LoadingBarBase::timeQueueUpdate() {
    // A copy, since the listener may replace itself.
    if (const auto listener = updateListener_) listener(percent());
}

void LoadingBarBase::addLightEffect(std::string_view effectFile, std::string_view lightImage) {
    if (lightEffect_) return;
    lightEffect_ = &track_.addChild(make<ParticleSystem>(effectFile), light_.zOrder());
    lightEffect_->setName("light_effect");
    lightEffect_->setScale(lightScale);
    light_.setVisible(true);
    if (!lightImage.empty()) light_.setImage(lightImage);
    placeLight();
}

void LoadingBarBase::removeLightEffect() {
    if (!lightEffect_) return;
    std::exchange(lightEffect_, nullptr)->removeSelf();
    light_.setVisible(false);
}

void LoadingBarBase::resetLightEffect(std::string_view effectFile, std::string_view lightImage) {
    removeLightEffect();
    addLightEffect(effectFile, lightImage);
}

}  // namespace lantern
