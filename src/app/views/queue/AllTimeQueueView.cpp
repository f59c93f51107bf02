/*
 * Lists the running jobs as rows in a clipped node and animates how much of them is visible. A
 * queue event or a free event rebuilds the rows, and rebuildRows ends in refreshView, which sets
 * the buttons and starts the change of height. The two toggles flip their flag and go through
 * refreshView too. The number of children of rows_ serves as the job count, so nothing but rows
 * may be added there.
 */
#include "app/views/queue/AllTimeQueueView.h"

#include <algorithm>
#include <cmath>

#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/views/LoadingBar/JobAction.h"
#include "app/views/LoadingBar/TimeLBMainWidget.h"
#include "engine/ClipNode.h"
#include "engine/Engine.h"

namespace lantern {
namespace {

constexpr std::size_t closeMaxRowNum = 2;
constexpr double actionTime = 0.1;
constexpr double slideTime = 0.5;
constexpr double leftMargin = 8;
constexpr double belowScreenTop = 166;
/// The rows grow from the top down, so nothing of them lies above the first but the tutorial's finger that
/// points at its button.
constexpr double roomAboveRows = 80;

void btnSpeedUpCallback(UIPushButton&, const QueueEntry& job) {
    openSpeedUp(job.timeInfo);
}

}  // namespace

AllTimeQueueView::AllTimeQueueView()
    : LayoutView("all_time_queue.json"), rowSize_(TimeLBMainWidget::getSelfSize()), rows_(add<ClipNode>()) {
    setName("AllTimeQueueView");
    align(anchor::topLeft, {leftMargin, screenSize().height - belowScreenTop});
    rows_.setY(size().height);
    image("img_queue_bk").align(anchor::topLeft, rows_.position());
    onClick(button("btn_queue_more"), [this] { toggleCollapsed(); });
    onClick(button("btn_queue_tab"), [this] { toggleSlid(); });

    rebuildRows();
    setHeight(fullHeight());
    listen(sharedMgr<TimeQueueMgr>(), [this](const QueueEvent&) { rebuildRows(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_free&) { rebuildRows(); });
}

void AllTimeQueueView::rebuildRows() {
    rows_.removeAllChildren();
    double top = 0;
    for (const QueueEntry& job : QueueLogic::GetAllTimeQueue()) {
        // Tops go downwards from the node's origin: rows 60 high lie at 0, -60 and -120.
        rows_.add<TimeLBMainWidget>(job, btnSpeedUpCallback).align(anchor::topLeft, {0, top});
        top -= rowSize_.height;
    }
    refreshView();
}

void AllTimeQueueView::refreshView() {
    const std::size_t jobCount = rows_.children().size();
    setVisible(jobCount > 0);
    for (std::size_t row = 0; row < jobCount; ++row)
        rows_.children()[row]->setVisible(row < shownRowCount());

    // While the list is slid away, its tab is the only way back.
    button("btn_queue_tab").setVisible(jobCount >= closeMaxRowNum || !isShow_);
    UIPushButton& more = button("btn_queue_more");
    // Two jobs or fewer need no such button. With 5 jobs, the collapsed list shows 2 and the label
    // counts the other 3.
    more.setVisible(jobCount > closeMaxRowNum);
    more.setButtonLabelString(isCloset_ ? i18n("queue_more", {{"count", jobCount - shownRowCount()}})
                                        : i18n("close"));
    changeHeight();
}

std::size_t AllTimeQueueView::shownRowCount() const {
    const std::size_t jobCount = rows_.children().size();
    return isCloset_ ? std::min(jobCount, closeMaxRowNum) : jobCount;
}

double AllTimeQueueView::fullHeight() const {
    return static_cast<double>(shownRowCount()) * rowSize_.height;
}

void AllTimeQueueView::changeHeight() {
    // Stops the running change and starts from the height shown at this moment, so a job that
    // comes or goes midway causes no jump and no two animations set the height at once.
    stopAction(growth_);
    growth_ = runAction(tween(actionTime, [this, from = shownHeight_, to = fullHeight()](double share) {
        setHeight(std::lerp(from, to, share));
    }));
}

void AllTimeQueueView::setHeight(double height) {
    shownHeight_ = height;
    image("img_queue_bk").setSize({rowSize_.width, height});
    // The clip reaches from the lowest visible line up past the origin: a height of 120 gives a
    // span from -120 to 80.
    rows_.setClipRect({0, -height, rowSize_.width, height + roomAboveRows});
    button("btn_queue_more").align(anchor::topLeft, {0, size().height - height});
}

void AllTimeQueueView::toggleCollapsed() {
    isCloset_ = !isCloset_;
    refreshView();
}

void AllTimeQueueView::toggleSlid() {
    isShow_ = !isShow_;
    stopAction(slide_);
    // Slid away, the view moves left by a full row width; only x changes. The earlier slide is
    // stopped first, so quick taps do not leave two moves competing.
    slide_ = runAction(easeOut(moveTo(slideTime, {isShow_ ? leftMargin : -rowSize_.width, position().y})));
    button("btn_queue_tab").loadTextureNormal(isShow_ ? "button_hide.png" : "button_show.png");
    refreshView();
}

}  // namespace lantern
