#include "app/views/guide/GuidePointer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListViewItem.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

constexpr Vec2 fingertip{0.18, 0.17};
constexpr Vec2 bounce{0, GuidePointer::bounceHeight};
constexpr double bounceTime = 0.3;
/// Between the control's right end and the fingertip, as a share of its width and at most this many points.
constexpr double endShare = 0.15;
constexpr double mostFromEnd = 20;
/// A fingertip nearer than this to the screen's right edge would leave the hand beyond it.
constexpr double handWidth = 90;
/// Between a title's letters and the fingertip beside them.
constexpr double wordClearance = 3;
constexpr double shakeReach = 10;
constexpr double shakeStepTime = 0.05;

double fromTheEnd(Size control) {
    return std::min(control.width * endShare, mostFromEnd);
}

/// Each label of the node, or of a part of it, that shows words, as far as the parts are visible.
void forEachShownLabel(const Node& node, const std::function<void(const Label&)>& visit) {
    for (const NodePtr& child : node.children()) {
        if (!child->isVisible()) continue;
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && !label->text().empty()) visit(*label);
        forEachShownLabel(*child, visit);
    }
}

bool showsWords(const Node& node) {
    bool shows = false;
    forEachShownLabel(node, [&shows](const Label&) { shows = true; });
    return shows;
}

/// From the control's left edge, where its visible words begin and end on the screen; an empty span in its
/// middle when it shows none.
std::pair<double, double> spanOfWords(const Node& control) {
    const double origin = control.toScreen({}).x;
    const double middle = control.toScreen({control.size().width / 2, 0}).x - origin;
    std::pair<double, double> span{middle, middle};
    forEachShownLabel(control, [&](const Label& label) {
        const Rect letters = label.textBounds();
        span.first = std::min(span.first, label.toScreen(letters.origin()).x - origin);
        span.second = std::max(span.second, label.toScreen({letters.right(), letters.y}).x - origin);
    });
    return span;
}

/// From the control's bottom edge, where the top of its visible words lies on the screen.
std::optional<double> topOfWords(const Node& control) {
    const double origin = control.toScreen({}).y;
    std::optional<double> top;
    forEachShownLabel(control, [&](const Label& label) {
        const Rect letters = label.textBounds();
        top = std::max(top.value_or(-1e9), label.toScreen({letters.x, letters.top()}).y - origin);
    });
    return top;
}

}  // namespace

GuidePointer::GuidePointer(std::optional<guideID> guide, PointingHands::Kind kind)
    : finger_(add<Sprite>("guide_finger.png")) {
    finger_.setName("img_finger");
    finger_.setAnchorPoint(fingertip);
    finger_.runAction(forever(sequence(moveBy(bounceTime, bounce), moveBy(bounceTime, -bounce))));
    sharedMgr<PointingHands>().add(*this, finger_, kind);
    if (!guide) return;

    listen(sharedMgr<GuideMgr>(), [this, guide = *guide](const GuideFinishEvent& event) {
        if (sharedMgr<GuideMgr>().CanStartGuide(guide)) setVisible(true);
        if (event.guide == guide) removeSelf();
        sharedMgr<PointingHands>().settle();
    });
}

void GuidePointer::shake() {
    if (std::exchange(shaking_, true)) return;
    // On the finger, beside its bounce: the pointer itself is put back where it rests on every frame.
    const Vec2 reach{shakeReach, 0};
    finger_.runAction(sequence(moveBy(shakeStepTime, -reach), moveBy(2 * shakeStepTime, reach * 2),
                               moveBy(2 * shakeStepTime, reach * -2), moveBy(shakeStepTime, reach),
                               call([this] { shaking_ = false; })));
}

std::optional<GuidePointer::Words> GuidePointer::wordsOf(const Node& control) {
    const auto* button = dynamic_cast<const UIPushButton*>(&control);
    if (button && (button->hasTitle() || showsWords(*button))) return Words::Centred;
    const bool isRow = dynamic_cast<const UIListViewItem*>(&control) ||
                       dynamic_cast<const UIListViewItem*>(control.parent());
    if (!isRow) return std::nullopt;
    return readsRightToLeft(gModuleMgr().services().language) ? Words::FromRight : Words::FromLeft;
}

void GuidePointer::restBeside(const Node& control, Rect box, Words words) {
    control_ = box;
    words_ = words;
    // Only a title stands where the hand rests; a row's words keep to their end.
    if (words == Words::Centred) {
        wordsSpan_ = spanOfWords(control);
        wordsTop_ = topOfWords(control);
    }
    faceInward();
}

void GuidePointer::onEnter() {
    Node::onEnter();
    sharedMgr<PointingHands>().settle();
    faceInward();
}

void GuidePointer::faceInward() {
    const auto nearRightEdge = [this] { return toScreen({}).x > screenSize().width - handWidth; };
    if (!control_) {
        riseToTheLeft(nearRightEdge());
        return;
    }
    // The tip keeps clear of a title that reaches nearer to the end, as far as the control goes.
    const double leftOfWords =
        wordsSpan_ ? control_->x + wordsSpan_->first - wordClearance : control_->right();
    const double rightOfWords = wordsSpan_ ? control_->x + wordsSpan_->second + wordClearance : control_->x;
    const double left = control_->x + fromTheEnd(control_->size());
    const double right = control_->right() - fromTheEnd(control_->size());
    const double middle = control_->center().y;
    const Vec2 nearLeftEnd{std::max(control_->x, std::min(left, leftOfWords)), middle};
    setPosition({std::min(control_->right(), std::max(right, rightOfWords)), middle});
    if (words_ == Words::FromRight) {
        setPosition(nearLeftEnd);
        riseToTheLeft(false);
        return;
    }
    const bool pastTheEdge = nearRightEdge();
    if (pastTheEdge && words_ == Words::Centred && riseOverTheIcon()) return riseToTheLeft(false);
    if (pastTheEdge && words_ == Words::Centred) setPosition(nearLeftEnd);
    riseToTheLeft(pastTheEdge);
}

/// A button of the screen's right edge whose words lie beneath its icon, as those of the main bar do, is
/// pointed at over its icon, the hand rising to the right within it: risen to the left it would cover the
/// neighbour's badge.
bool GuidePointer::riseOverTheIcon() {
    if (!wordsTop_ || !parent()) return false;
    const Size hand = finger_.screenBox().size();
    const double below = hand.height * fingertip.y;
    const double tip = toScreen({}).y;
    const double wordsTop = parent()->toScreen({0, control_->y}).y + *wordsTop_;
    if (wordsTop > tip - below) return false;
    const Vec2 fits = parent()->fromScreen({screenSize().width - hand.width * (1 - fingertip.x), tip});
    const double left = control_->x + fromTheEnd(control_->size());
    if (fits.x < left) return false;
    setPosition({std::min(position().x, fits.x), position().y});
    return true;
}

/// A hand that would rise past the top of the screen hangs below its fingertip instead, wholly in sight: as
/// it bounces up, its tip comes up to the point.
void GuidePointer::riseToTheLeft(bool toTheLeft) {
    const double height = finger_.screenBox().height;
    const bool hangs = toScreen({}).y + height * (1 - fingertip.y) + bounceHeight > screenSize().height;
    // The bounce is measured where the finger stands, which may be scaled otherwise than the screen.
    const double ownHeight = finger_.boundingBox().height;
    const double hangingAnchor = ownHeight > 0 ? 1 - fingertip.y + bounceHeight / ownHeight : 1 - fingertip.y;
    finger_.setFlipX(toTheLeft);
    finger_.setFlipY(hangs);
    finger_.setAnchorPoint({toTheLeft ? 1 - fingertip.x : fingertip.x, hangs ? hangingAnchor : fingertip.y});
}

}  // namespace lantern
